/*
 * Declares the page that shows a job and hands back its comment. The field initialisers create the
 * controls, so they exist before the constructor body arranges them.
 */
#pragma once

#include "common/records/job_record.h"
#include "twdlgs3/sheet/record_page.h"

namespace twdlgs3 {

/// A job's Information page. Only the comment can be edited.
class CJobInfoPage final : public CRecordPage {
public:
    // `job` is kept by reference and must live as long as the page.
    CJobInfoPage(Mode mode, const records::JobRecord& job);

    /// Puts the comment into the record; true when that changed it.
    bool CollectComment(records::JobRecord& job) const;

private:
    // The limit that is passed to the comment's pair of controls.
    static constexpr int kCommentLength = 99;

    void OnInitDialog() override;

    // Edit alone makes the comment editable; New alone leaves it unloaded.
    Mode mode_;
    // Read when the page is initialised, not in the constructor.
    const records::JobRecord& job_;

    ui::ValueField* type_ = ui::Control<ui::ValueField>(237);
    ui::ValueField* setName_ = ui::Control<ui::ValueField>(238);
    TextPair* comment_ = new TextPair(242, 223, kCommentLength);
    ui::ValueField* startDate_ = ui::Control<ui::ValueField>(232);
    ui::ValueField* startTime_ = ui::Control<ui::ValueField>(233);
    ui::ValueField* endDate_ = ui::Control<ui::ValueField>(234);
    ui::ValueField* endTime_ = ui::Control<ui::ValueField>(235);
    ui::ValueField* owner_ = ui::Control<ui::ValueField>(231);
    ui::ValueField* result_ = ui::Control<ui::ValueField>(236);
    ui::ValueField* missedNodes_ = ui::Control<ui::ValueField>(239);
    ui::ValueField* missedVolumes_ = ui::Control<ui::ValueField>(240);
    ui::ValueField* missedFiles_ = ui::Control<ui::ValueField>(241);
};

} // namespace twdlgs3
