#pragma once

#include "common/records/tape_record.h"
#include "twdlgs3/sheet/record_page.h"
#include "twdlgs3/tape/stamp_fields.h"

namespace twdlgs3 {

/// A tape's Information page: what the tape is, and how it is managed. Only the latter can be edited.
class CTapeInfoPage final : public CRecordPage {
public:
    /// What the tape is comes from `identity`, all else from `tape`.
    CTapeInfoPage(Mode mode, const records::TapeRecord& tape, const records::TapeRecord& identity);

    /// Puts the operator's choices into `out`, a copy of the page's record. False when they are refused.
    bool CollectTapeInfo(records::TapeRecord& out);

private:
    void OnInitDialog() override;
    bool OnKillActive() override { return sent_->Validate(); }

    void ShowIdentity();
    void InitViewMode();
    void InitEditMode();
    void FillPools();
    void FillOffSiteLocations();
    void OnPoolChange();

    Mode mode_;
    const records::TapeRecord& tape_;
    const records::TapeRecord& identity_;

    ui::ValueField* name_ = ui::Control<ui::ValueField>(501);
    ui::ValueField* mediaId_ = ui::Control<ui::ValueField>(503);
    ui::ValueField* sequence_ = ui::Control<ui::ValueField>(502);
    ui::ValueField* serialNumber_ = ui::Control<ui::ValueField>(531);
    ui::ValueField* type_ = ui::Control<ui::ValueField>(506);
    ui::ValueField* format_ = ui::Control<ui::ValueField>(505);
    ui::ValueField* protocol_ = ui::Control<ui::ValueField>(538);
    ui::ValueField* expires_ = ui::Control<ui::ValueField>(512);
    ComboPair* pool_ = new ComboPair(536, 486);
    ComboPair* set_ = new ComboPair(537, 487);
    ComboPair* status_ = new ComboPair(535, 485);
    ComboPair* location_ = new ComboPair(522, 472);
    ComboPair* offSite_ = new ComboPair(539, 489);
    RecordDatePair* sent_ = new RecordDatePair(532, 482);
};

} // namespace twdlgs3
