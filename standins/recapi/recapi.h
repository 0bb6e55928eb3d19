#pragma once

// RECAPI, the product's access to its record files. The calls give Btrieve's statuses, in which Ok is 0.

#include "platform/base/bytes.h"
#include "platform/btrieve/status.h"

#include <memory>

namespace recapi {

using Status = btrieve::Status;
using Buffer = std::span<std::uint8_t>;

enum class OpenMode { ReadOnly = -2, Update = -999 };

/// An open file with its current record.
struct File;

void RECCLOSE(File* file);

struct Closer {
    void operator()(File* file) const { RECCLOSE(file); }
};
using Handle = std::unique_ptr<File, Closer>;

/// Ok when record access may be used.
Status RECSTARTUPCHECK();
/// Ends the use of every open file.
void RECSHUTDOWN();

/// Takes a DOS or NetWare path. Null when the file is missing or damaged, or the user may not use it in that mode.
Handle RECOPEN(std::string_view path, OpenMode mode);
/// 0 also when the file cannot be read.
std::uint32_t RecordCount(File& file);

// These fill `record`, which must be as long as the file's records.
Status RECGETEQUAL(File& file, Buffer record, int key, base::ByteView value);
Status RECGETFIRST(File& file, Buffer record, int key);
Status RECGETNEXT(File& file, Buffer record);
/// The buffer holds a descriptor on entry and a batch on return: see platform/btrieve/extended_get.h.
Status RECGETNEXTEXTENDED(File& file, Buffer buffer);

/// Rewrites the record last read.
Status RECUPDATE(File& file, base::ByteView record);
/// Leaves the record in the buffer as it was stored, with its id.
Status RECINSERT(File& file, Buffer record);

} // namespace recapi
