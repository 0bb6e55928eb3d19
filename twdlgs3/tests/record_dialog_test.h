#pragma once

#include "common/records/database.h"
#include "standins/site/builder.h"
#include "standins/twdb/twdb.h"
#include "testing/operator/operator_test.h"
#include "twdlgs3/sheet/record_sheet.h"

namespace twdlgs3 {

using twtest::BoxWith;
using twtest::Dialog;
using twtest::Responder;

constexpr int kAct = CRecordSheet::kActButton;
constexpr int kOk = CRecordSheet::kOkButton;
constexpr int kCancel = CRecordSheet::kCancelButton;
constexpr int kTabs = CRecordSheet::kTabRow;

inline Responder Box(Text text, ui::Answer answer = ui::Answer::Ok)
{
    return twtest::Box(TWGETSTRING(text), answer);
}

/// The supervisor is logged in to FS1, whose database is selected and has all its files, empty.
class RecordDialogTest : public twtest::OperatorTest {
protected:
    RecordDialogTest()
    {
        EXPECT_TRUE(records::CreateDatabase(database));
        twdb::TWOPENSERVERDB("FS1/SYS:TARNWELL\\DATABASE");
    }

    template <class Record>
    void Store(const std::vector<Record>& records)
    {
        ASSERT_TRUE(records::Store(database, records));
    }

    template <class Record>
    std::vector<Record> Load() const
    {
        return records::Load<Record>(database);
    }

    /// So that it cannot be opened.
    template <class Record>
    void RemoveFile()
    {
        ASSERT_TRUE(std::filesystem::remove(database / Record::kFileName));
    }

    /// Calls an export as a program does, with the record in a buffer, and plays the operator in its sheet. `more`
    /// are the arguments behind the first reserved word.
    template <class Record, class... More>
    int Call(auto* dialog, int mode, int kind, Record& record, const Responder& operate, More... more)
    {
        base::Bytes buffer = record.Encode();
        int result = 0;
        user.Do([&] { result = dialog(nullptr, mode, kind, buffer.data(), 0, more...); }, operate);
        record = *Record::Decode(buffer);
        return result;
    }

    /// A record whose texts are empty, whose numbers are 0, and whose other bytes are all 0xEE.
    template <class Record>
    static Record WithUnnamedBytes()
    {
        Record record;
        record.source.bytes.assign(Record::kSize, 0xEE);
        return *Record::Decode(record.Encode());
    }

    site::Server server = site::AddServer("FS1").InstallProduct().LogIn();
    base::HostPath database = server.Locate("SYS:TARNWELL\\DATABASE");
};

} // namespace twdlgs3
