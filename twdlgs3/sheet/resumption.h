#pragma once

#include "twdlgs3/sheet/record_sheet.h"

namespace twdlgs3 {

/// What the job and the tape dialog each keep between calls, so that they come back as the operator left them to act
/// on a session. There is one for all callers of the library.
template <class Record>
struct Resumption {
    /// With the edits that were not saved yet.
    Record copy;
    int firstPage = 0;
    /// Of the Sessions page.
    int sortColumn = 0;

    void Reload(const Record& record) { *this = {record}; }

    Result Run(CRecordSheet& sheet, CRecordSheet::SaveStep save)
    {
        const Result result = sheet.Run(std::move(save), firstPage);
        if (result == Result::ActOnSession)
            firstPage = sheet.ActiveIndex();
        return result;
    }
};

} // namespace twdlgs3
