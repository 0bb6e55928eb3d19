#pragma once

#include "common/records/tape_drive_record.h"
#include "twdlgs3/sheet/record_page.h"

namespace twdlgs3 {

/// A tape drive's Information page. Only the SCSI id and the LUN can be edited.
class CDriveInfoPage final : public CRecordPage {
public:
    CDriveInfoPage(Mode mode, const records::TapeDriveRecord& drive);

    /// Puts the chosen address into `out`; true when it is not that of the page's record.
    bool CollectDriveInfo(records::TapeDriveRecord& out) const;

private:
    void OnInitDialog() override;
    void ShowAddress(ComboPair* pair, std::uint8_t value);

    Mode mode_;
    const records::TapeDriveRecord& drive_;

    ui::ValueField* type_ = ui::Control<ui::ValueField>(341);
    ui::ValueField* vendor_ = ui::Control<ui::ValueField>(342);
    ui::ValueField* product_ = ui::Control<ui::ValueField>(343);
    ui::ValueField* revision_ = ui::Control<ui::ValueField>(344);
    ui::ValueField* previousRevision_ = ui::Control<ui::ValueField>(345);
    ui::ValueField* compliance_ = ui::Control<ui::ValueField>(346);
    ui::ValueField* board_ = ui::Control<ui::ValueField>(358);
    ComboPair* scsiId_ = new ComboPair(347, 327);
    ComboPair* lun_ = new ComboPair(348, 328);
    ui::ValueField* cleanCount_ = ui::Control<ui::ValueField>(349);
    ui::ValueField* lastClean_ = ui::Control<ui::ValueField>(350);
    ui::ValueField* usage_ = ui::Control<ui::ValueField>(352);
    ui::ValueField* blockSize_ = ui::Control<ui::ValueField>(353);
    ui::ValueField* mediaErrors_ = ui::Control<ui::ValueField>(355);
    ui::ValueField* writeErrors_ = ui::Control<ui::ValueField>(356);
    ui::ValueField* kilobytes_ = ui::Control<ui::ValueField>(354);
    ui::ValueField* removed_ = ui::Control<ui::ValueField>(357);
};

} // namespace twdlgs3
