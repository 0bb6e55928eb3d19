#pragma once

// TWDB, the product's database library: whose database is in use, the names of its objects, and serial numbers.

#include "common/records/record.h"
#include "standins/recapi/recapi.h"

namespace twdb {

/// Makes the server's database the one that the process uses; 0 on success. After a failure none is selected.
int TWSETDBSERVER(std::string_view server);
/// Makes the database in that directory ("FS1/SYS:TARNWELL\DATABASE") the one that the process uses. The empty
/// directory selects none, and a bare name is that of a server.
void TWOPENSERVERDB(std::string_view directory);
/// Ends in a backslash; empty while no database is selected.
std::string TWGETDBDIRECTORY();

/// The id of the name in TWOBJECT.DB, where case does not count. A missing name is added, for which the file must be
/// open for update. 0 on failure.
records::ObjectId TWDBGETOBJECTID(recapi::File& objects, std::string_view name);
/// At most `maximum` characters; empty for an unknown id. Without a file, that of the selected database is read.
std::string TWDBGETOBJECTNAME(recapi::File* objects, records::ObjectId id, std::size_t maximum = std::string::npos);
/// The source of a session or directory as one path, of at most 319 characters.
std::string TWDBBUILDSESSIONNAME(recapi::File* objects, records::ObjectId host, records::ObjectId path);

// Serial numbers are texts of decimal digits, taken by value: leading zeros do not count, and the empty text is 0.
enum class SerialOrder { Less = -1, Equal = 0, Greater = 1, NotNumbers = 2 };

SerialOrder TWCOMPARESERIAL(std::string_view a, std::string_view b);
/// Without leading zeros. Empty when a text is no number or the sum has more than 31 digits.
std::optional<std::string> TWADDSERIAL(std::string_view a, std::string_view b);

} // namespace twdb
