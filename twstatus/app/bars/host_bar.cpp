#include "twstatus/app/bars/host_bar.h"

#include "platform/base/format.h"
#include "platform/ui/controls.h"
#include "platform/ui/message_box.h"
#include "standins/twnet/workstation.h"
#include "twsnapin/network/connection/connections.h"
#include "twsnapin/network/servers/engine_state.h"
#include "twsnapin/network/servers/server_lists.h"
#include "twstatus/app/support/resources.h"

#include <QApplication>
#include <QHoverEvent>
#include <QMdiSubWindow>

namespace twstatus {
namespace {

constexpr int kSlotCount = 100;
/// The separators that one combo lies over.
constexpr int kSlotsPerCombo = 30;

constexpr int kComboMargin = 2;
constexpr QRect kServerComboRect(2, kComboMargin, 198, 398);
constexpr QRect kSecondComboRect(210, kComboMargin, 200, 198);
constexpr int kItemHeight = 32;
constexpr int kWin9xItemHeight = 28;
constexpr QSize kPictureSize(48, 24);

const QWidget* FrameAround(const QWidget* widget)
{
    while (!widget->isWindow() && !qobject_cast<const QMdiSubWindow*>(widget))
        widget = widget->parentWidget();
    return widget;
}

} // namespace

CJSHostBar::CJSHostBar(ui::Commands& commands, QWidget* parent)
    : CToolTipBar(commands, parent), buttonIds_(kSlotCount, kSeparator)
{
    ui::SetControlId(this, kBarId);
    setAttribute(Qt::WA_Hover);
}

void CJSHostBar::PlaceCombo(CJSServerCombo& combo, const QRect& rect, ui::Id control)
{
    combo.CreateCombo(rect, this, control);
    combo.SetItemHeight(twnet::NWISWIN9X() ? kWin9xItemHeight : kItemHeight);
    combo.SetPictureSize(kPictureSize.height(), kPictureSize.width());
    combo.LoadItemPattern(Bitmap::ComboPattern);
    combo.clear();
    updateGeometry();
}

bool CJSHostBar::CreateServerCombo(const std::string& server)
{
    buttonBase_ = kSlotsPerCombo;
    PlaceCombo(serverCombo_, kServerComboRect, kServerComboId);
    serverCombo_.setAccessibleName("Server");
    serverCombo_.LoadItemBitmap(PictureCombo::kBinderyServer, Bitmap::AU_S3X);
    serverCombo_.LoadItemBitmap(PictureCombo::kDirectoryServer, Bitmap::AU_S4X);
    serverCombo_.ShowPictures(false);

    if (!server.empty())
        SelectOrAddServer(server);
    selectionIndex_ = serverCombo_.currentIndex();
    currentServer_ = server;
    twnet::NWSETCURRENTSERVER(server);
    return server.empty() || CheckServerConnection(server);
}

void CJSHostBar::CreateSecondCombo()
{
    buttonBase_ = 2 * kSlotsPerCombo;
    PlaceCombo(secondCombo_, kSecondComboRect, kSecondComboId);
}

void CJSHostBar::SetButtonIds(std::span<const ui::Id> commands)
{
    int index = 0;
    for (const ui::Id command : commands)
        SetButtonId(index++, command);
    ApplyButtonIds();
}

void CJSHostBar::SetButtonIdsButLast(std::span<const ui::Id> commands)
{
    SetButtonIds(commands.empty() ? commands : commands.first(commands.size() - 1));
}

bool CJSHostBar::SetButtonId(int index, ui::Id command)
{
    if (index < 0 || index >= kSlotCount - buttonBase_)
        return false;
    buttonIds_[buttonBase_ + index] = command;
    return true;
}

void CJSHostBar::RefreshServerCombo()
{
    const QScopedValueRollback busy(busy_, true);
    serverCombo_.clear();
    for (const std::string& server : twnet::NWEXPANDSERVERLOGGEDLIST().value_or(twnet::StringList()))
        serverCombo_.AddServerByVersion(server);
    if (currentServer_.empty())
        serverCombo_.setCurrentIndex(0);
    else
        SelectOrAddServer(currentServer_);
}

void CJSHostBar::SelectOrAddServer(std::string_view server)
{
    const int index = serverCombo_.FindServerItem(PictureCombo::kNoItem, server);
    serverCombo_.setCurrentIndex(index != PictureCombo::kNoItem ? index : serverCombo_.AddServerByVersion(server));
}

std::string CJSHostBar::GetSelectedServer() const
{
    return serverCombo_.GetServerItemName(serverCombo_.currentIndex());
}

std::optional<std::string> CJSHostBar::OnServerSelected()
{
    if (busy_)
        return std::nullopt;
    const std::string server = GetSelectedServer();
    CheckServerConnection(server);
    if (server == currentServer_)
        return std::nullopt;
    selectionIndex_ = serverCombo_.currentIndex();
    currentServer_ = server;
    twnet::NWSETCURRENTSERVER(server);
    return server;
}

bool CJSHostBar::CheckServerConnection(const std::string& server)
{
    const nw::Code verdict = twnet::TWIsValidServerConn(server);
    const bool wantsBindery = verdict == twnet::kBinderyConnectionWanted;
    if (wantsBindery || verdict == twnet::kDirectoryConnectionWanted) {
        const QString pattern = TWLOADSTRING(wantsBindery ? Text::BinderyLoginWanted : Text::DirectoryLoginWanted);
        ui::MessageBox(QApplication::activeWindow(), base::FormatText(pattern, server), ui::Box::Stop,
                       TWLOADSTRING(Text::ProductCaption));
    }
    return wantsBindery;
}

void CJSHostBar::AddSecondItem(std::string_view name, int picture)
{
    secondCombo_.AddServerItem(picture, name);
    secondCombo_.setCurrentIndex(0);
}

std::optional<std::string> CJSHostBar::OnSecondSelected()
{
    const std::string name = secondCombo_.GetServerItemName(secondCombo_.currentIndex());
    if (std::exchange(secondSelection_, name) == name)
        return std::nullopt;
    return name;
}

QSize CJSHostBar::minimumSizeHint() const
{
    QSize size = CToolTipBar::minimumSizeHint();
    for (const CJSServerCombo* combo : {&serverCombo_, &secondCombo_}) {
        if (combo->parent())
            size = size.expandedTo({0, combo->height() + 2 * kComboMargin});
    }
    return size;
}

int CJSHostBar::IdAt(QPoint point) const
{
    if (const QWidget* control = childAt(point); control && !IsOwnSurface(control)) {
        const int id = ui::ControlId(control);
        return id == kServerComboId || id == kSecondComboId ? id : WM_HOSTBARCURSOR::kOtherControl;
    }
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (GetItemRect(slot).contains(point))
            return buttonIds_[slot];
    }
    return kBarId;
}

// Hover events reach the bar also while the pointer is over one of its children.
bool CJSHostBar::event(QEvent* event)
{
    if (event->type() == QEvent::HoverMove) {
        const QPoint point = static_cast<QHoverEvent*>(event)->position().toPoint();
        ui::Send(FrameAround(this), WM_HOSTBARCURSOR{.id = IdAt(point)});
    }
    return CToolTipBar::event(event);
}

} // namespace twstatus
