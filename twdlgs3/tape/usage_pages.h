#pragma once

// The two pages that tell how much a tape has been used.

#include "common/records/tape_record.h"
#include "twdlgs3/sheet/record_page.h"
#include "twdlgs3/tape/stamp_fields.h"

namespace twdlgs3 {

/// The counters that both pages show.
struct UsageFields {
    UsageFields(ui::Id readId, ui::Id writeId, ui::Id mediaId, ui::Id kilobytesId, ui::Id timeId);

    void Show(const records::TapeUsage& usage) const;

    ui::ValueField* readErrors;
    ui::ValueField* writeErrors;
    ui::ValueField* mediaErrors;
    ui::ValueField* kilobytes;
    ui::ValueField* time;
};

/// Since the last format. Only the time at which the tape was last written can be edited.
class CTapeCurrentPage final : public CRecordPage {
public:
    CTapeCurrentPage(Mode mode, const records::TapeRecord& tape);

    /// Puts an edited stamp into `out`, in place of any that it got by entering a save set. False when refused.
    bool CollectCurrentUsage(records::TapeRecord& out);

private:
    void OnInitDialog() override;
    bool OnKillActive() override;

    Mode mode_;
    const records::TapeRecord& tape_;

    ui::ValueField* formatDate_ = ui::Control<ui::ValueField>(510);
    ui::ValueField* formatTime_ = ui::Control<ui::ValueField>(511);
    ui::ValueField* erased_ = ui::Control<ui::ValueField>(523);
    RecordDatePair* writtenDate_ = new RecordDatePair(533, 540);
    RecordTimePair* writtenTime_ = new RecordTimePair(534, 541);
    UsageFields usage_{526, 525, 524, 529, 530};
};

/// Over the tape's life.
class CTapeTotalPage final : public CRecordPage {
public:
    explicit CTapeTotalPage(const records::TapeRecord& tape);

private:
    void OnInitDialog() override;

    const records::TapeRecord& tape_;

    ui::ValueField* formatDate_ = ui::Control<ui::ValueField>(508);
    ui::ValueField* formatTime_ = ui::Control<ui::ValueField>(509);
    UsageFields usage_{519, 518, 517, 521, 520};
    ui::ValueField* headerAccesses_ = ui::Control<ui::ValueField>(513);
};

} // namespace twdlgs3
