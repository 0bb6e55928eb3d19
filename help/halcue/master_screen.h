#pragma once

#include "help/halcue/cuecard_screen.h"
#include "platform/base/ini.h"
#include "platform/desktop/windows.h"

#include <QCheckBox>

namespace halcue {

/// The menu of sections, and the program's main window: it owns the card window.
class TMaster_Screen : public CueForm {
public:
    /// The sections' buttons are numbered on from `kFirstSectionButton`.
    enum Control { kFirstSectionButton = 4, kStartupBox = 20 };

    /// Reads TWTEXT.CUE in the directory. Empty, after a message, when it cannot.
    static std::optional<help::TextFile> LoadTexts(const base::HostPath& directory);

    /// The texts must outlive the window. The INI file that they name lies in the workstation's Windows directory, and
    /// one of that name in `directory` still gives the setting that the other lacks; a line that is not a plain file
    /// name names HALCUE.INI.
    TMaster_Screen(const help::TextFile& texts, const base::HostPath& directory);

    /// Shows that card alone, or with an empty id the menu.
    void FormActivate(const QString& cardId);

    TCuecard_Screen Cuecard_Screen;

private:
    void FormCreate();
    ui::LayoutItem Section(int index);
    void ShowMenu();
    void ShowCard(const QString& cardId);
    void CheckBox1Click();
    void AppMessage(int key);
    bool eventFilter(QObject* receiver, QEvent* event) override;

    QString iniName_;
    base::IniFile ini_;
    /// Beside the program, where the setting was kept before; it counts while `ini_` lacks it.
    base::IniFile formerIni_;
    std::unique_ptr<desktop::PublishedWindow> published_;
    /// How many keys of the credits sequence have been pressed.
    std::size_t keysMatched_ = 0;
    QCheckBox* CheckBox1 = nullptr;
};

} // namespace halcue
