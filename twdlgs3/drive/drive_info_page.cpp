/*
 * Shows a tape drive's record and lets its SCSI id and LUN be chosen. The constructor only
 * arranges the controls; OnInitDialog fills them from the record and leaves the two address pairs
 * to ShowAddress, which goes by the mode. CollectDriveInfo reads the choices back. The page holds
 * a reference to the record, not a copy, so the record must outlive the page.
 */
#include "twdlgs3/drive/drive_info_page.h"

#include "twdlgs3/database/code_names.h"
#include "twdlgs3/database/dates.h"
#include "twdlgs3/sheet/choices.h"

namespace twdlgs3 {
namespace {

constexpr int kAddressCount = 8;
constexpr int kTypeColumns = 26;

} // namespace

CDriveInfoPage::CDriveInfoPage(Mode mode, const records::TapeDriveRecord& drive)
    : CRecordPage(577, "Information"), mode_(mode), drive_(drive)
{
    using namespace ui;
    type_->SetColumns(kTypeColumns);
    // clang-format off
    SetLayout(this, Row{
        Form{
            Label(301, "Type:"),              type_,
            Label(302, "Vendor Name:"),       vendor_,
            Label(303, "Product Name:"),      product_,
            Label(304, "Product Revision:"),  revision_,
            Label(305, "Previous Revision:"), previousRevision_,
            Label(306, "Compliance:"),        compliance_,
            Label(318, "Board #:"),           board_,
            Label(307, "&SCSI ID:"),          scsiId_,
            Label(308, "&LUN:"),              lun_,
        },
        Form{
            Label(309, "Head Clean Count:"),     cleanCount_,
            Label(310, "Last Head Clean Date:"), lastClean_,
            Label(312, "Usage Time:"),           usage_,
            Label(313, "Block Size(Bytes):"),    blockSize_,
            Label(315, "Media Errors:"),         mediaErrors_,
            Label(316, "Write Errors:"),         writeErrors_,
            Label(314, "KB Written:"),           kilobytes_,
            Label(317, "Removed Date:"),         removed_,
        },
    });
    // clang-format on
    Watch({scsiId_, lun_});
}

void CDriveInfoPage::OnInitDialog()
{
    CRecordPage::OnInitDialog();
    // Two steps: DBMTYPEINFO makes a text id of the type code, and TWLOADSTRING loads the text.
    type_->setText(TWLOADSTRING(DBMTYPEINFO(DBM_DRIVE_TYPES, drive_.TypeCode())));
    vendor_->SetBytes(drive_.vendor);
    product_->SetBytes(drive_.product);
    revision_->SetBytes(drive_.revision);
    previousRevision_->SetBytes(drive_.previousRevision);
    compliance_->setText(CodeName(Text::Compliance0, Text::Compliance2, drive_.complianceCode));
    board_->setText(QString::number(drive_.board));
    ShowAddress(scsiId_, drive_.scsiId);
    ShowAddress(lun_, drive_.lun);

    cleanCount_->setText(QString::number(drive_.headCleanCount));
    lastClean_->setText(FormatRecordDate(drive_.lastHeadClean));
    // Seconds are dropped, not rounded: 93789 seconds show as 26 h 03 min, though 9 seconds
    // remain.
    usage_->setText(Duration(drive_.usageSeconds).InHoursAndMinutes());
    blockSize_->setText(QString::number(drive_.blockSize));
    mediaErrors_->setText(QString::number(drive_.mediaErrors));
    writeErrors_->setText(QString::number(drive_.writeErrors));
    kilobytes_->setText(QString::number(drive_.kilobytesWritten));
    removed_->setText(FormatRecordDate(drive_.removed));
}

void CDriveInfoPage::ShowAddress(ComboPair* pair, std::uint8_t value)
{
    // In New mode the pair gets neither choices nor a value.
    if (mode_ == Mode::New)
        return;
    pair->SetEditable(mode_ == Mode::Edit);
    if (mode_ == Mode::View)
        return pair->View()->setText(QString::number(value));
    // Offers 0 to 7. The list must be filled before the record's value can be selected in it.
    for (int address = 0; address < kAddressCount; ++address)
        AddChoice(pair, QString::number(address), address);
    SelectChoice(pair, value);
}

bool CDriveInfoPage::CollectDriveInfo(records::TapeDriveRecord& out) const
{
    // `out` must come in as a separate copy of the page's record, since the result compares the
    // two afterwards. With id 3 and LUN 0 in the record, choosing id 4 gives true; choosing 3
    // again gives false.
    CollectChoice(scsiId_, out.scsiId);
    CollectChoice(lun_, out.lun);
    return out.scsiId != drive_.scsiId || out.lun != drive_.lun;
}

} // namespace twdlgs3
