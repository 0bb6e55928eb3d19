/*
 * Shows a record's date or time and gives it back, comparing the field's text with the formatted
 * stored value to tell whether it was edited.
 */
#include "twdlgs3/tape/stamp_fields.h"

#include "platform/base/text.h"
#include "twdlgs3/database/dates.h"

namespace twdlgs3 {

void RecordDatePair::Show(records::RecordDate date, bool editable)
{
    shown_ = date;
    SetEditable(editable);
    SetBytes(base::ToBytes(FormatRecordDate(date)));
}

bool RecordDatePair::IsEdited() const
{
    return IsEditable() && Edit()->text() != FormatRecordDate(shown_);
}

records::RecordDate RecordDatePair::Value() const
{
    // An emptied field holds no date, so an invalid QDate is converted.
    return IsEdited() ? records::RecordDate::From(Edit()->Date().value_or(QDate())) : shown_;
}

void RecordTimePair::Show(records::RecordTime time, bool editable)
{
    shown_ = time;
    SetEditable(editable);
    SetBytes(base::ToBytes(FormatRecordTime(time)));
}

bool RecordTimePair::IsEdited() const
{
    return IsEditable() && Edit()->text() != FormatRecordTime(shown_);
}

records::RecordTime RecordTimePair::Value() const
{
    if (IsEdited() && Edit()->text().isEmpty())
        return {};
    const auto typed = IsEdited() ? Edit()->Time() : std::nullopt;
    // Text that is no time falls back to the stored one.
    records::RecordTime time = typed ? records::RecordTime::From(*typed) : shown_;
    // If 47 hundredths were stored, a newly typed time gets 47 too.
    time.hundredths = shown_.hundredths;
    return time;
}

} // namespace twdlgs3
