/*
 * Shows a tape's usage on two sheet pages and takes back the one stamp that can be edited. The
 * constructors lay out controls that already exist as members, and each OnInitDialog then copies
 * the tape record, held by reference, into them. On the current page, OnKillActive refuses a
 * half-entered stamp before the page can be left. CollectCurrentUsage then writes a changed stamp
 * into the record that the caller is assembling. The total page has nothing to collect.
 */
#include "twdlgs3/tape/usage_pages.h"

#include "platform/base/format.h"
#include "twdlgs3/database/dates.h"

namespace twdlgs3 {

// All five ids have the same type, so a swapped pair still compiles and puts a counter in the
// wrong box. The order is read, write, media, kilobytes, time.
UsageFields::UsageFields(ui::Id readId, ui::Id writeId, ui::Id mediaId, ui::Id kilobytesId, ui::Id timeId)
    : readErrors(ui::Control<ui::ValueField>(readId)),
      writeErrors(ui::Control<ui::ValueField>(writeId)),
      mediaErrors(ui::Control<ui::ValueField>(mediaId)),
      kilobytes(ui::Control<ui::ValueField>(kilobytesId)),
      time(ui::Control<ui::ValueField>(timeId))
{
}

void UsageFields::Show(const records::TapeUsage& usage) const
{
    readErrors->setText(QString::number(usage.readErrors));
    writeErrors->setText(QString::number(usage.writeErrors));
    mediaErrors->setText(QString::number(usage.mediaErrors));
    kilobytes->setText(QString::number(usage.kilobytesWritten));
    // Two digits are the least width of each part, not a limit: 3661 seconds show as 01:01:01, and
    // 100 hours keep all three digits.
    const Duration used(usage.seconds);
    time->setText(base::FormatText("%02lu:%02lu:%02lu", used.hours, used.minutes, used.seconds));
}

// The page keeps a reference to `tape`, not a copy, so the record must outlive it: OnInitDialog
// and CollectCurrentUsage both read it later.
CTapeCurrentPage::CTapeCurrentPage(Mode mode, const records::TapeRecord& tape)
    : CRecordPage(575, "Current"), mode_(mode), tape_(tape)
{
    using namespace ui;
    // clang-format off
    SetLayout(this, Row{Form{
        Label(410, "Last Format:"),  Row{formatDate_, formatTime_},
        Label(423, "Erased:"),       erased_,
        "Last &Written:",            Row{writtenDate_, writtenTime_},
        Label(426, "Read Errors:"),  usage_.readErrors,
        Label(425, "Write Errors:"), usage_.writeErrors,
        Label(424, "Media Errors:"), usage_.mediaErrors,
        Label(429, "KB Written:"),   usage_.kilobytes,
        Label(430, "Usage Time:"),   Row{usage_.time, "(HH:MM:SS)"},
    }, Stretch{}});
    // clang-format on
    Watch({writtenDate_, writtenTime_});
}

void CTapeCurrentPage::OnInitDialog()
{
    CRecordPage::OnInitDialog();
    formatDate_->setText(FormatRecordDate(tape_.lastFormat.date));
    formatTime_->setText(FormatRecordTime(tape_.lastFormat.time));
    erased_->setText(FormatRecordDate(tape_.erased));
    // Both halves get the same flag, so the date and the time can be edited together or not at
    // all.
    writtenDate_->Show(tape_.lastWritten.date, mode_ != Mode::View);
    writtenTime_->Show(tape_.lastWritten.time, mode_ != Mode::View);
    usage_.Show(tape_.current);
}

/// A stamp that the operator has changed has both its halves, or neither.
bool CTapeCurrentPage::OnKillActive()
{
    // The date is checked first, and while it fails the time is not looked at.
    if (!writtenDate_->Validate() || !writtenTime_->Validate())
        return false;
    // A stored stamp that already lacks one half passes as long as neither half is touched, so
    // such a record does not hold the operator on the page.
    const bool edited = writtenDate_->IsEdited() || writtenTime_->IsEdited();
    // The empty half is handed to Refuse as the field at fault. The cast gives both branches of
    // the conditional one pointer type.
    if (edited && writtenDate_->IsEmpty() != writtenTime_->IsEmpty())
        return Refuse(Text::HalfAStamp,
                      writtenDate_->IsEmpty() ? static_cast<QWidget*>(writtenDate_->Edit()) : writtenTime_->Edit());
    return true;
}

bool CTapeCurrentPage::CollectCurrentUsage(records::TapeRecord& out)
{
    records::Stamp written{writtenDate_->Value(), writtenTime_->Value()};
    // A page that was never initialised has no values to give, so it counts as unchanged. An
    // unchanged stamp also leaves `out` alone, which keeps a stamp that entering a save set put
    // there.
    if (!IsInitialised() || written == tape_.lastWritten)
        return true;
    // The set is read from `out`, not from `tape_`, so the value already collected for this save
    // decides.
    if (out.set == records::TapeSet::Scratch)
        return Refuse(Text::ScratchStampIsFixed, writtenDate_->Edit());
    // A cleared stamp keeps no hundredths either.
    if (written != records::Stamp{})
        written.time.hundredths = out.lastWritten.time.hundredths;
    // The change is judged against `tape_`, but the hundredths come from `out`: with 21:30:05.40
    // there, an entry of 21:45:00 is stored as 21:45:00.40.
    out.lastWritten = written;
    return true;
}

// As on the current page, `tape` is held by reference and must outlive the page.
CTapeTotalPage::CTapeTotalPage(const records::TapeRecord& tape) : CRecordPage(576, "Total"), tape_(tape)
{
    using namespace ui;
    // clang-format off
    SetLayout(this, Row{Form{
        Label(408, "First Format:"),  Row{formatDate_, formatTime_},
        Label(419, "Read Errors:"),   usage_.readErrors,
        Label(418, "Write Errors:"),  usage_.writeErrors,
        Label(417, "Media Errors:"),  usage_.mediaErrors,
        Label(421, "KB Written:"),    usage_.kilobytes,
        Label(420, "Usage Time:"),    Row{usage_.time, "(HH:MM:SS)"},
        Label(413, "Header Access:"), headerAccesses_,
    }, Stretch{}});
    // clang-format on
}

void CTapeTotalPage::OnInitDialog()
{
    CRecordPage::OnInitDialog();
    formatDate_->setText(FormatRecordDate(tape_.firstFormat.date));
    formatTime_->setText(FormatRecordTime(tape_.firstFormat.time));
    usage_.Show(tape_.total);
    // Unlike the other counters here, this one adds the current count to the total. The first
    // operand is widened before the addition, so 4,000,000,000 and 4,000,000,000 give 8000000000
    // and do not wrap at 32 bits.
    headerAccesses_->setText(QString::number(quint64{tape_.current.headerAccesses} + tape_.total.headerAccesses));
}

} // namespace twdlgs3
