/*
 * Implements the behaviour that the bars share and the two simpler bars themselves. The base finds
 * tips and help topics by command, and the sized bar adds two sets of images and a stored size. A
 * sized bar reads its size first, loads the matching images, and leaves it to the derived
 * constructor to set the buttons.
 */
#include "unitdesk/shell/bars/child_tool_bar.h"

#include "platform/ui/messages.h"
#include "unitdesk/shell/command_help.h"
#include "unitdesk/shell/support/settings.h"
#include "unitdesk/shell/views/pane.h"

#include <QEvent>

namespace unitdesk {
namespace {

// Every sized bar reads and writes this one key, so they share a stored size and the last one to
// write decides it.
constexpr std::string_view kBarSizeKey = "Toolbar";

constexpr QSize kSmallButton(24, 22);
constexpr QSize kSmallImage(16, 15);
constexpr QSize kBigButton(32, 30);
constexpr QSize kBigImage(24, 23);
constexpr QSize kViewButton(206, 21);
constexpr QSize kViewImage(200, 15);

// Only the stored number of Small gives small buttons; a missing setting or an unknown number such
// as 7 gives big ones.
BarSize StoredBarSize()
{
    const int stored = Settings().GetInt(kPreferences, kBarSizeKey, static_cast<int>(BarSize::Big));
    return stored == static_cast<int>(BarSize::Small) ? BarSize::Small : BarSize::Big;
}

} // namespace

CChildToolBar::CChildToolBar(ui::Commands& commands) : CUDToolTipBar(commands)
{
    SetFlyBy(false);
    SetBoxStyle(BoxStyle::Rectangle);
    ui::Handle<ui::WM_HELPHITTEST>(this, [this](const auto& hit) { return GetButtonHelpId(HitTest(hit.point)); });
}

QString CChildToolBar::GetTipText(int command) const
{
    return GetResLibrary().Text(command);
}

std::uint32_t CChildToolBar::GetButtonHelpId(int index) const
{
    return HelpContextOf(GetItemId(index));
}

// A mouse move brings back the idle prompt, but the event still goes on to the base, whose answer
// decides whether it is consumed.
bool CChildToolBar::eventFilter(QObject* receiver, QEvent* event)
{
    if (event->type() == QEvent::MouseMove)
        ShowPanePrompt(Text::IdlePrompt);
    return CUDToolTipBar::eventFilter(receiver, event);
}

SizedToolBar::SizedToolBar(ui::Commands& commands, Bitmap smallImages, Bitmap bigImages)
    : CChildToolBar(commands), smallImages_(smallImages), bigImages_(bigImages), size_(StoredBarSize())
{
    // The hook for a changed size is not called here, so a derived bar has to do its first placing
    // in its own constructor.
    LoadImages();
}

SizedToolBar::~SizedToolBar()
{
    StoreSize();
}

void SizedToolBar::SetBarSize(BarSize size)
{
    // Takes over the new size and compares the old one in a single step; setting the same size
    // again loads and stores nothing.
    if (std::exchange(size_, size) == size)
        return;
    // The new button sizes must be in place before the hook runs, because a derived bar may place
    // its controls by them.
    LoadImages();
    OnBarSizeChanged();
    StoreSize();
}

void SizedToolBar::LoadImages()
{
    const bool big = size_ == BarSize::Big;
    SetSizes(big ? kBigButton : kSmallButton, big ? kBigImage : kSmallImage);
    SetBitmap(LoadResBitmap(big ? bigImages_ : smallImages_));
}

void SizedToolBar::StoreSize() const
{
    Settings().WriteInt(kPreferences, kBarSizeKey, static_cast<int>(size_));
}

CDeviceBar::CDeviceBar(ui::Commands& commands) : SizedToolBar(commands, Bitmap::DeviceBarSmall, Bitmap::DeviceBarBig)
{
    SetButtons({Command::Format, Command::Erase, Command::Assign, Command::Copy, Command::Compare, Command::Retension,
                kSeparator, Command::Load, Command::Eject, Command::Import, Command::Export});
}

CViewBar::CViewBar(ui::Commands& commands) : CChildToolBar(commands)
{
    SetSizes(kViewButton, kViewImage);
    SetBitmap(LoadResBitmap(Bitmap::ViewBar));
    SetButtons({Command::DevicePanes, kSeparator, Command::StatusView});
    // The index is looked up among the buttons, so these calls must come after SetButtons.
    SetCheckBoxStyle(CommandToIndex(Command::DevicePanes));
    SetCheckBoxStyle(CommandToIndex(Command::StatusView));
}

} // namespace unitdesk
