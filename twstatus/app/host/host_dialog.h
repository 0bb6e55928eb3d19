#pragma once

#include "platform/ui/controls.h"
#include "standins/twnet/logins.h"
#include "twstatus/app/host/server_list.h"
#include "twstatus/app/support/resources.h"
#include "twstatus/controls/lists/col_list.h"
#include "twstatus/controls/sheet/shaded.h"

#include <QPushButton>

namespace twstatus {

class CJSMainFrame;

/// Lists product servers and trees; logs in and out, chooses the host server, and pauses or resumes an engine.
class CJSHostDlg : public CShadedDialog {
public:
    enum ControlId {
        kClose = 1252,
        kLogin = 1253,
        kMakeHost = 1254,
        kEngine = 1255,
        kRefresh = 1256,
        kHelp = 1257,
        kList = 1258,
        kRowCount = 1259,
        kServerCount = 1260,
        kLoginCount = 1261,
        kHostName = 1262,
        kHostLabel = 1264,
        kListLabel = 1266,
    };
    /// Each column that shows follows a hidden one with the number by which it sorts.
    enum ListColumn { kKindKey, kName, kStateKey, kState, kLoginKey, kLoggedIn, kColumnCount };

    explicit CJSHostDlg(CJSMainFrame& frame);
    /// Selects the database again that was selected when the dialog opened.
    ~CJSHostDlg() override;

private:
    ui::Outcome OnInitDialog() override;
    void UpdateControls() override { UpdateHostButtons(); }
    void ShowHelp() override;

    void SetUpColumns();
    void FillServerRows();
    void AddServerRow(const CJSServerEntry& entry);
    void ShowPictures(int row, const CJSServerEntry& entry);
    void ShowCounts();
    /// Reads the entry anew, and selects its row.
    void UpdateServerRow(const std::string& name, ServerKind kind);
    /// False, and no change, when there is no such row.
    bool SelectServerByName(std::string_view name, ServerKind kind);
    std::string GetRowName(int row) const;
    const CJSServerEntry* EntryOfRow(int row) const;
    std::optional<CJSServerEntry> Selection() const;
    void SortServerRows(int column);
    void SortAgain();
    void UpdateHostButtons();
    bool MaySwitchEngine(const CJSServerEntry& entry) const;

    void RefreshServerRows();
    void MakeDefaultHost();
    void SwitchProductState();

    // In host_dialog_logins.cpp.
    void LoginServer();
    twnet::LoginRecord ProposedLogin(const std::string& name) const;
    bool LogInToServer(const std::string& server);
    /// The server through which the login went, or the tree's name when there was none.
    std::string LogInToTree(const std::string& tree);
    void LogoutServer(const CJSServerEntry& entry);
    bool LogOutOfServer(const std::string& server);
    bool LogOutOfTree(const std::string& tree, const std::string& through);

    void MakeHostCurrent() const;
    void Tell(Text text, ui::Box icon);
    bool Confirm(Text question, std::string_view name);

    CJSMainFrame& frame_;
    CJSServerList servers_;
    std::string databaseAtOpening_;
    int lastSortColumn_ = kNoColumn;

    CJSColList* list_ = new CJSColList;
    QPushButton* login_ = ui::Control<QPushButton>(kLogin, TWLOADSTRING(Text::LogInButton));
    QPushButton* makeHost_ = ui::Control<QPushButton>(kMakeHost, "&Make Host");
    QPushButton* engine_ = ui::Control<QPushButton>(kEngine, TWLOADSTRING(Text::PauseButton));
    QLabel* rowCount_ = ui::Control<QLabel>(kRowCount);
    QLabel* serverCount_ = ui::Control<QLabel>(kServerCount);
    QLabel* loginCount_ = ui::Control<QLabel>(kLoginCount);
    QLabel* hostName_ = ui::Control<QLabel>(kHostName);
};

} // namespace twstatus
