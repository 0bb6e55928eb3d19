/*
 * Shows numbered text panes and lock-key indicators. The panes sit in one vector whose index is
 * the pane number, with the message label at 0. An indicator is a pane plus the key and text with
 * which an application-wide event filter fills or empties it.
 */
#include "platform/ui/status_bar.h"

#include <QApplication>
#include <QKeyEvent>

namespace ui {
namespace {

constexpr int kPaneMargins = 12;

/// The lock's bit in a key event's native modifiers. Scroll Lock has none.
quint32 LockBit(Qt::Key key)
{
    return key == Qt::Key_CapsLock ? 0x02 : key == Qt::Key_NumLock ? 0x10 : 0;
}

} // namespace

StatusBar::StatusBar()
{
    auto* message = panes_.emplace_back(new QLabel);
    message->setTextFormat(Qt::PlainText);
    // Ignoring the label's own width keeps a long message from widening the window.
    message->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    addWidget(message, 1);
}

int StatusBar::AddPane(const QString& sample)
{
    return AddPaneOfWidth(fontMetrics().horizontalAdvance(sample) + kPaneMargins);
}

int StatusBar::AddPaneOfWidth(int width)
{
    auto* pane = panes_.emplace_back(new QLabel);
    pane->setTextFormat(Qt::PlainText);
    pane->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    pane->setAlignment(Qt::AlignCenter);
    pane->setMinimumWidth(width);
    addPermanentWidget(pane);
    return static_cast<int>(panes_.size()) - 1;
}

int StatusBar::AddIndicator(Qt::Key lockKey, const QString& text)
{
    qApp->installEventFilter(this);
    return indicators_.emplace_back(Indicator{lockKey, AddPane(text), text}).pane;
}

void StatusBar::SetPaneText(int pane, const QString& text)
{
    panes_.at(pane)->setText(text);
}

QString StatusBar::PaneText(int pane) const
{
    return panes_.at(pane)->text();
}

// Qt cannot be asked for the lock keys, so they are read from each key press as it reaches its window.
bool StatusBar::eventFilter(QObject* receiver, QEvent* event)
{
    // The window gets the press before its widgets do. Counting it only there keeps one press from
    // toggling a lock twice.
    if (event->type() != QEvent::KeyPress || !receiver->isWindowType())
        return false;
    const auto* press = static_cast<QKeyEvent*>(event);
    for (const Indicator& indicator : indicators_) {
        const quint32 bit = LockBit(indicator.key);
        // Caps Lock pressed while off: the bit is clear and the key matches, so the text appears.
        // Scroll Lock's earlier state is read from its own pane, so it starts as off.
        const bool wasOn = bit ? press->nativeModifiers() & bit : !PaneText(indicator.pane).isEmpty();
        const bool toggled = press->key() == indicator.key;
        SetPaneText(indicator.pane, wasOn != toggled ? indicator.text : QString());
    }
    return false;
}

} // namespace ui
