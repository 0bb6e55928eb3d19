#pragma once

// The date and the time of a record as field pairs. A stored value need not be a real one, and survives as long as
// the operator leaves its text alone.

#include "common/records/date_time.h"
#include "twdlgs3/sheet/field_pair.h"

namespace twdlgs3 {

class RecordDatePair final : public DatePair {
public:
    using DatePair::DatePair;

    void Show(records::RecordDate date, bool editable);
    /// False, after telling the operator, when what was typed is no date.
    bool Validate() { return !IsEdited() || Edit()->Validate(); }
    /// An emptied field gives "no date".
    records::RecordDate Value() const;
    bool IsEdited() const;
    /// In the field in use.
    bool IsEmpty() const { return IsEditable() ? Edit()->text().isEmpty() : View()->text().isEmpty(); }

private:
    records::RecordDate shown_;
};

class RecordTimePair final : public TimePair {
public:
    using TimePair::TimePair;

    void Show(records::RecordTime time, bool editable);
    /// False, after telling the operator, when what was typed is no time.
    bool Validate() { return !IsEdited() || Edit()->Validate(); }
    /// With the hundredths of the time that was shown. An emptied field gives midnight, without hundredths.
    records::RecordTime Value() const;
    bool IsEdited() const;
    bool IsEmpty() const { return IsEditable() ? Edit()->text().isEmpty() : View()->text().isEmpty(); }

private:
    records::RecordTime shown_;
};

} // namespace twdlgs3
