#pragma once

// The sheet of every record dialog. A dialog adds its pages and says how they are saved:
//
//     CRecordSheet sheet(parent, mode, Kind::Location);
//     auto* page = sheet.Add<COffSitePage>(mode, location);
//     return sheet.Run([&] { return SavedIf(page->SaveOffSite(location)); });

#include "twdlgs3/sheet/record_page.h"

namespace twdlgs3 {

class CRecordSheet final : public ui::PropertySheet {
public:
    enum Button { kActButton = 51, kCancelButton = 52, kOkButton = 53, kHelpButton = 9001 };

    /// Collects the pages' edits; never run in view mode. A step that refuses has told the operator why.
    using SaveStep = std::function<Result()>;

    CRecordSheet(QWidget* parent, Mode mode, Kind kind);

    template <class PageType, class... Arguments>
    PageType* Add(Arguments&&... arguments)
    {
        return AddPage(std::make_unique<PageType>(std::forward<Arguments>(arguments)...));
    }

    /// Page 0 is initialised even when another comes first, so that the edits which it shows again are saved.
    Result Run(SaveStep save, int firstPage = 0);

    /// Ends the sheet with `Result::ActOnSession`, unless a field, the page in front or the save step refuses.
    void ActOnSession();
    /// During the save step: the edits are to be kept for the next call, and the caller's record left alone.
    bool IsActing() const { return acting_; }
    /// Does nothing on a sheet without that button; only those of jobs and tapes have it.
    void EnableActButton(bool enabled);

    /// A Yes/No question under the sheet's caption.
    bool Ask(const QString& question);

private:
    ui::Outcome OnInitDialog() override;
    ui::Outcome OnOK() override;
    void OnTabChange() override;
    void ShowHelp() override { Help(); }
    void keyPressEvent(QKeyEvent* event) override;

    void RefuseCharacter(const ui::UnstorableText& found) override;
    ui::Outcome Save();
    void QueryClose();
    void Help();

    QPushButton* MakeButton(Button id, Text caption, std::function<void()> action);
    CRecordPage* RecordPage(int index) const { return static_cast<CRecordPage*>(Page(index)); }
    bool HasChanges() const;

    Mode mode_;
    Kind kind_;
    SaveStep save_;
    int firstPage_ = 0;
    bool acting_ = false;
    Result result_ = Result::NotSaved;
    QPushButton* actButton_ = nullptr;
};

} // namespace twdlgs3
