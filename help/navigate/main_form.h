#pragma once

#include "help/navigate/contents.h"
#include "platform/desktop/help.h"
#include "platform/desktop/windows.h"

#include <QLabel>
#include <QMainWindow>
#include <QToolButton>
#include <QTreeWidget>

namespace navigate {

/// The navigator's window: the help file's contents as an outline that leads the help viewer and follows it.
class TForm1 : public QMainWindow {
public:
    enum Control { kContentsButton = 1, kSearchButton, kBackButton, kExitButton, kOutline };

    /// Reads TWTEXT.NAV in the directory. False, after a message, when it cannot.
    bool FormCreate(const base::HostPath& directory, TopicMap map = TopicMap::BuiltIn());

private:
    void MakeMenu();
    void MakeControls();
    QToolButton* MakeButton(Control id, int left, QPixmap picture, NavLine hint, void (TForm1::*click)());
    void FillOutline();

    void ApplicationActivate();
    void FormResize();
    void FormClose();
    bool FormKeyDown(int keyCode);
    void Outline1Click();
    void ShowAgain();
    void Outline1DblClick();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void ExitClick();
    void ExpandAllClick();
    void CollapseAllClick();
    void AboutClick();

    std::optional<std::uint32_t> SelectedContext() const;
    void Request(desktop::HelpCommand command, std::uint32_t context = 0);
    void Select(QTreeWidgetItem* entry);
    void UpdateBackButton();
    std::vector<desktop::WindowToken> HelpWindows() const;

    bool event(QEvent* event) override;
    bool eventFilter(QObject* receiver, QEvent* event) override;

    help::TextFile texts_{""};
    TopicMap map_{{}};
    std::unique_ptr<desktop::PublishedWindow> published_;
    /// The outline's entries in the order of the contents, which is that of the map.
    std::vector<QTreeWidgetItem*> entries_;
    /// The contexts shown so far; the last is the one on view.
    std::vector<std::uint32_t> history_;
    /// The topic that the viewer reported and that is not selected yet.
    std::optional<std::string> inboundTopic_;
    /// While set, a change of the selection opens no topic.
    bool busy_ = false;
    /// So many of the viewer's next reports are of topics that are in the history already. The operator can be
    /// several entries ahead of the viewer.
    int ownRequests_ = 0;
    /// The mouse went down on the entry that was selected already.
    bool pressedAgain_ = false;

    QWidget* client_ = nullptr;
    QToolButton* SpeedButton3 = nullptr;
    QLabel* Panel1 = nullptr;
    QTreeWidget* Outline1 = nullptr;
};

} // namespace navigate
