#include "twstatus/app/host/host_dialog.h"

#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/ui/application.h"
#include "platform/ui/layout.h"
#include "standins/twcore/server_access.h"
#include "standins/twdb/server_settings.h"
#include "standins/twdb/twdb.h"
#include "standins/twdlgs2/twdlgs2.h"
#include "standins/twnet/workstation.h"
#include "twsnapin/network/connection/connections.h"
#include "twsnapin/network/directory/context.h"
#include "twsnapin/util/product_ini.h"
#include "twstatus/app/main_frame.h"
#include "twstatus/app/support/help.h"

namespace twstatus {
namespace {

constexpr int kTemplate = 1111;
constexpr std::uint32_t kHelpContext = 430;
constexpr int kRightToSwitchEngines = 15;
constexpr QSize kListSize{440, 190};
/// What the list's frame and a scroll bar take of its width.
constexpr int kListMargin = 22;
constexpr int kButtonWidth = 120;

QPixmap PictureOf(ProductState state)
{
    switch (state) {
    case ProductState::Running: return Twres().Bitmap(Bitmap::EngineRunning);
    case ProductState::Paused: return Twres().Bitmap(Bitmap::EnginePaused);
    case ProductState::NotLoggedIn: return Twres().Bitmap(Bitmap::HostServer);
    default: return {};
    }
}

QPixmap LoginPictureOf(const CJSServerEntry& entry)
{
    if (!entry.IsLoggedIn())
        return {};
    const bool hasDirectory = entry.version >= CJSServerEntry::kDirectoryVersion;
    return Twres().Bitmap(hasDirectory ? Bitmap::DirectoryLogin : Bitmap::BinderyLogin);
}

ui::LayoutItem Legend(Bitmap picture, const char* meaning)
{
    auto* label = new QLabel;
    label->setPixmap(Twres().Bitmap(picture));
    return ui::Row{label, meaning, ui::Stretch{}};
}

} // namespace

CJSHostDlg::CJSHostDlg(CJSMainFrame& frame)
    : CShadedDialog(kTemplate, TWLOADSTRING(Text::HostDialogCaption), &frame), frame_(frame)
{
    using namespace ui;
    list_->setParent(this);
    list_->setFixedWidth(kListSize.width());
    list_->setMinimumHeight(kListSize.height());
    engine_->setMinimumWidth(kButtonWidth);
    auto* close = Control<QPushButton>(kClose, "Close");
    auto* refresh = Control<QPushButton>(kRefresh, "&Refresh");
    close->setDefault(true);

    SetLayout(
        this,
        Column{
            Row{Control<QLabel>(kHostLabel, TWLOADSTRING(Text::HostServerLabel)), hostName_, Stretch{}},
            Control<QLabel>(kListLabel, TWLOADSTRING(Text::ServerListLabel)),
            Grow{Row{list_, Column{login_, makeHost_, engine_, refresh, Stretch{}}}},
            Row{Group{"Engine", Column{Legend(Bitmap::EngineRunning, "Running"), Legend(Bitmap::EnginePaused, "Paused"),
                                       Legend(Bitmap::HostServer, "Log in to see")}},
                Group{"Logged in", Column{Legend(Bitmap::DirectoryLogin, "NetWare 4 or a tree"),
                                          Legend(Bitmap::BinderyLogin, "Earlier NetWare"), Stretch{}}},
                Group{"Totals",
                      Form{"Listed:", rowCount_, "Tarnwell servers:", serverCount_, "Logged in to:", loginCount_}}},
            Buttons{close, HelpButton(kHelp)},
        });
    static_cast<QLabel*>(FindControl(this, kListLabel))->setBuddy(list_);

    OnClick(close, [this] { EndDialog(Outcome::Ok); });
    OnClick(login_, [this] { LoginServer(); });
    OnClick(makeHost_, [this] { MakeDefaultHost(); });
    OnClick(engine_, [this] { SwitchProductState(); });
    OnClick(refresh, [this] { RefreshServerRows(); });
    Handle<WM_COLLISTCOLCLICK>(this, [this](const WM_COLLISTCOLCLICK& click) { SortServerRows(click.column); });
    Handle<WM_LISTCOMMAND>(this, [this](const WM_LISTCOMMAND& command) {
        if (command.code == LBN_SELCHANGE)
            UpdateHostButtons();
    });
}

CJSHostDlg::~CJSHostDlg()
{
    const std::size_t slash = databaseAtOpening_.find('/');
    if (slash != std::string::npos && twnet::NWSERVERLOGGEDINBYNAME(databaseAtOpening_.substr(0, slash)))
        twdb::TWOPENSERVERDB(databaseAtOpening_);
}

ui::Outcome CJSHostDlg::OnInitDialog()
{
    const unsigned style = CLS_FRAME3D | CLS_HSCROLL | CLS_NOTIFY | CLS_KEEPSEL | CLS_PICTURES;
    if (!list_->CreateColList(kColumnCount, this, kList, style))
        return ui::Outcome::Cancel;
    setTabOrder(&list_->List(), login_);
    list_->List().setFocus();

    const ui::WaitCursor cursor;
    SetUpColumns();
    FillServerRows();
    hostName_->setText(base::ToQString(frame_.HostServer()));
    frame_.ShowCurrentServer(frame_.HostServer());
    SortServerRows(kKindKey);
    databaseAtOpening_ = twdb::TWGETDBDIRECTORY();
    return CShadedDialog::OnInitDialog();
}

void CJSHostDlg::ShowHelp()
{
    WinHelp(kHelpContext);
}

void CJSHostDlg::SetUpColumns()
{
    const int width = kListSize.width() - kListMargin;
    const auto setUp = [this](int column, Text title, int pixels) {
        list_->SetColumnTitle(column, TWLOADSTRING(title));
        list_->SetColumnWidth(column, pixels);
        list_->SetColumnWidth(column - 1, 0);
        list_->SetColumnStyle(column - 1, COLF_NOSIZE);
    };
    setUp(kName, Text::ServerColumn, width / 2);
    setUp(kState, Text::EngineColumn, width / 4);
    setUp(kLoggedIn, Text::LoggedInColumn, width / 4);
}

void CJSHostDlg::FillServerRows()
{
    const auto selected = Selection();
    servers_.RefreshServerList();
    list_->DeleteAllRows();
    for (const CJSServerEntry& entry : servers_.Entries())
        AddServerRow(entry);
    ShowCounts();
    if (selected)
        SelectServerByName(selected->name, selected->kind);
}

void CJSHostDlg::AddServerRow(const CJSServerEntry& entry)
{
    const int row = list_->List().InsertRow(
        base::FormatText("%d\t%s\t%d\t\t%d\t", entry.kind, entry.name, entry.state, entry.login));
    ShowPictures(row, entry);
}

void CJSHostDlg::ShowPictures(int row, const CJSServerEntry& entry)
{
    list_->SetCellPicture(row, kName, Twres().Bitmap(entry.IsServer() ? Bitmap::HostServer : Bitmap::HostTree));
    list_->SetCellPicture(row, kState, PictureOf(entry.state));
    list_->SetCellPicture(row, kLoggedIn, LoginPictureOf(entry));
}

void CJSHostDlg::ShowCounts()
{
    rowCount_->setNum(list_->List().GetCount());
    serverCount_->setNum(servers_.CountWithKnownState());
    loginCount_->setNum(servers_.CountLoggedIn());
}

void CJSHostDlg::UpdateServerRow(const std::string& name, ServerKind kind)
{
    const CJSServerEntry* entry = servers_.UpdateServerEntry(name, kind);
    if (entry && SelectServerByName(name, kind)) {
        const int row = list_->List().GetCurSel();
        list_->SetCellText(row, kLoginKey, base::FormatText("%d", entry->login), false);
        list_->SetCellText(row, kStateKey, base::FormatText("%d", entry->state), false);
        ShowPictures(row, *entry);
    }
    ShowCounts();
    UpdateHostButtons();
}

bool CJSHostDlg::SelectServerByName(std::string_view name, ServerKind kind)
{
    const CJSServerEntry* wanted = servers_.Find(name, kind);
    for (int row = 0; wanted && row < list_->List().GetCount(); ++row) {
        if (EntryOfRow(row) == wanted) {
            list_->List().SetCurSel(row);
            return true;
        }
    }
    return false;
}

std::string CJSHostDlg::GetRowName(int row) const
{
    return base::ToBytes(list_->GetCellText(row, kName));
}

const CJSServerEntry* CJSHostDlg::EntryOfRow(int row) const
{
    return servers_.Find(GetRowName(row), ServerKind(list_->GetCellText(row, kKindKey).toInt()));
}

std::optional<CJSServerEntry> CJSHostDlg::Selection() const
{
    const CJSServerEntry* entry = EntryOfRow(list_->List().GetCurSel());
    return entry ? std::optional(*entry) : std::nullopt;
}

void CJSHostDlg::SortServerRows(int column)
{
    if (std::exchange(lastSortColumn_, column) == column)
        return;
    const int key = column - column % 2;
    if (key == kKindKey)
        list_->SetKeyColumn(kName, SortOrder::Ascending);
    list_->SortByColumn(key, true, SortOrder::Ascending);
}

void CJSHostDlg::SortAgain()
{
    SortServerRows(std::exchange(lastSortColumn_, kNoColumn));
}

void CJSHostDlg::UpdateHostButtons()
{
    const auto entry = Selection();
    login_->setEnabled(entry.has_value());
    if (entry)
        login_->setText(TWLOADSTRING(entry->IsLoggedIn() ? Text::LogOutButton : Text::LogInButton));

    const bool usable = entry && entry->IsServer() && twnet::TWIsDSAvailable().Ok();
    engine_->setEnabled(usable && MaySwitchEngine(*entry));
    if (engine_->isEnabled())
        engine_->setText(TWLOADSTRING(entry->state == ProductState::Running ? Text::PauseButton : Text::ResumeButton));
    makeHost_->setEnabled(usable && entry->IsLoggedIn() && entry->state != ProductState::Unknown &&
                          entry->name != frame_.HostServer());
}

bool CJSHostDlg::MaySwitchEngine(const CJSServerEntry& entry) const
{
    if (entry.state != ProductState::Running && entry.state != ProductState::Paused)
        return false;
    const bool allowed = TWGETUSERPROFILERIGHTS(entry.name.c_str(), kRightToSwitchEngines) != 0;
    // Asking for a right may leave that server the current one.
    MakeHostCurrent();
    return allowed;
}

void CJSHostDlg::RefreshServerRows()
{
    const ui::WaitCursor cursor;
    FillServerRows();
    UpdateHostButtons();
    SortAgain();
}

void CJSHostDlg::MakeDefaultHost()
{
    const auto entry = Selection();
    if (!entry || !entry->IsServer())
        return;
    frame_.SetHostServer(entry->name);
    twnet::NWSETTWINISTRING("Tarnwell Desktop", "DefaultHostServer", entry->name);
    hostName_->setText(base::ToQString(entry->name));
    frame_.ShowCurrentServer(entry->name);
    UpdateHostButtons();
}

void CJSHostDlg::SwitchProductState()
{
    const auto entry = Selection();
    if (!entry || !entry->IsServer())
        return;
    if (!twcore::TWISSERVERAVAILABLE(entry->name))
        return Tell(Text::ServerNotAvailable, ui::Box::Stop);
    const bool running = entry->state == ProductState::Running;
    if (running && !Confirm(Text::AskPause, entry->name))
        return;
    if (!SetProductState(entry->name, running ? twnet::EngineState::Paused : twnet::EngineState::Running))
        return Tell(Text::EngineNotSwitched, ui::Box::Stop);
    UpdateServerRow(entry->name, ServerKind::ProductServer);
    SortAgain();
}

void CJSHostDlg::MakeHostCurrent() const
{
    if (twnet::TWIsDSAvailable().Ok()) {
        twnet::NWSETCURRENTSERVER(frame_.HostServer());
        twdb::TWSETDBSERVER(frame_.HostServer());
    }
}

void CJSHostDlg::Tell(Text text, ui::Box icon)
{
    ui::MessageBox(this, TWLOADSTRING(text), icon, windowTitle());
}

bool CJSHostDlg::Confirm(Text question, std::string_view name)
{
    const QString text = TWLOADSTRING(question) + base::ToQString(name) + " ?";
    return ui::MessageBox(this, text, ui::Box::OkCancel | ui::Box::Question, windowTitle()) == ui::Answer::Ok;
}

} // namespace twstatus
