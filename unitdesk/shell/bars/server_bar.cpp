/*
 * Runs the top bar with its box of tape servers. The box sits in a widened separator among the
 * buttons and has to be placed again when their size changes. Names are kept sorted and found
 * without regard to case. Entering the box and choosing from it are passed on through callbacks,
 * and a scan refills the list while trying to keep the selection.
 */
#include "unitdesk/shell/bars/server_bar.h"

#include "platform/base/text.h"
#include "platform/ui/controls.h"
#include "unitdesk/shell/servers/discovery.h"

#include <QFocusEvent>

namespace unitdesk {
namespace {

// Index 4 of the button list below is the second of the two separators after Information; the box
// covers it.
constexpr int kComboSlot = 4;
constexpr int kComboWidth = 160;
constexpr int kFilterImage = 0;
constexpr int kActiveFilterImage = 10;

/// Tells before its list drops down, which a click can make happen with no focus-in first, or with one that only
/// comes afterwards.
class ServerBox : public QComboBox {
public:
    ServerBox(QWidget* parent, std::function<void()> beforePopup)
        : QComboBox(parent), beforePopup_(std::move(beforePopup))
    {
    }

private:
    void showPopup() override
    {
        // Runs before the list opens, so a callback that refills the box does so before the
        // entries are shown.
        beforePopup_();
        QComboBox::showPopup();
    }

    std::function<void()> beforePopup_;
};

} // namespace

CServerBar::CServerBar(ui::Commands& commands)
    : SizedToolBar(commands, Bitmap::ServerBarSmall, Bitmap::ServerBarBig),
      combo_(ui::Control<ServerBox>(kServerBox, this, [this] {
          // Tested at each call, because the callback is assigned after construction and calling
          // an empty function would throw.
          if (onServerBoxEntered)
              onServerBoxEntered();
      }))
{
    SetButtons({Command::Filter,    kSeparator, Command::Information,   kSeparator,     kSeparator, kSeparator,
                Command::Configure, kSeparator, Command::Compression,   Command::Clean, kSeparator, Command::Mount,
                Command::Dismount,  kSeparator, Command::DeviceBar,     kSeparator,     kSeparator, Command::CueCards,
                kSeparator,         kSeparator, Command::ReturnToCaller});
    SetCheckBoxStyle(CommandToIndex(Command::DeviceBar));
    SetSeparator(kComboSlot, kComboWidth, kServerBox);
    AddControlIndex(kComboSlot);
    // Reads the slot's rectangle, so it has to follow SetSeparator, which gives the slot its
    // width.
    PlaceCombo();

    setFocusProxy(combo_);
    combo_->setAccessibleName(LoadResString(Text::ServerBoxTip));
    combo_->installEventFilter(this);
    ui::OnChoice(combo_, [this] { onServerChosen(); });
}

std::string CServerBar::GetSelectedServerName() const
{
    return base::ToBytes(combo_->currentText());
}

void CServerBar::AddServerName(const std::string& name)
{
    const QString text = base::ToQString(name);
    // This match compares whole names without regard to case, so "big" is not added beside "BIG".
    if (text.isEmpty() || combo_->findText(text, Qt::MatchFixedString) >= 0)
        return;
    int index = 0;
    // Stops at the first entry that does not sort before the new name: with BARE and BIG listed,
    // BAT goes in at index 1.
    while (index < combo_->count() && base::CompareTextIgnoringCase(combo_->itemText(index), text) < 0)
        ++index;
    // Qt would select the first entry that an empty box gets.
    const bool nothingSelected = combo_->currentIndex() < 0;
    combo_->insertItem(index, text);
    if (nothingSelected)
        combo_->setCurrentIndex(-1);
}

void CServerBar::SelectServerName(const std::string& name)
{
    // An empty name would match as the beginning of any entry, so it is treated as not found.
    const int found = name.empty() ? -1 : combo_->findText(base::ToQString(name), Qt::MatchStartsWith);
    // With no match and nothing selected, -1 becomes 0 and the first entry is chosen. On an empty
    // box that index does not exist and nothing is selected.
    combo_->setCurrentIndex(found >= 0 ? found : std::max(combo_->currentIndex(), 0));
}

bool CServerBar::ListsServerName(const std::string& name) const
{
    return !name.empty() && combo_->findText(base::ToQString(name), Qt::MatchStartsWith) >= 0;
}

nw::Code CServerBar::ScanTapeServers()
{
    if (const auto connection = nw::GetDefaultConnectionID(); !connection)
        return connection.Error();
    // Must be read before the box is cleared, which also drops the selection.
    const std::string selected = GetSelectedServerName();
    combo_->clear();
    const auto servers = RunningTapeServers();
    // A failed search yields no names here, and its error is returned at the end.
    for (const std::string& server : servers.ValueOr({}))
        AddServerName(server);
    // If nothing was selected before, nothing is now. If the former server is gone, the first one
    // listed is selected.
    if (!selected.empty())
        SelectServerName(selected);
    return servers.Error();
}

void CServerBar::SetFilterButtonImage(bool active)
{
    SetButtonImage(CommandToIndex(Command::Filter), active ? kActiveFilterImage : kFilterImage);
}

int CServerBar::GetControlId(int index) const
{
    return index == kComboSlot ? kServerBox : -1;
}

bool CServerBar::eventFilter(QObject* receiver, QEvent* event)
{
    // The type is tested first because the cast to a focus event is valid only then. The event
    // itself always goes on to the base.
    if (event->type() == QEvent::FocusIn && receiver == combo_ && onServerBoxEntered &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
        onServerBoxEntered();
    return SizedToolBar::eventFilter(receiver, event);
}

void CServerBar::PlaceCombo()
{
    combo_->setGeometry(GetItemRect(kComboSlot));
}

} // namespace unitdesk
