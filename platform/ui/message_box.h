#pragma once

#include <QWidget>

#include <functional>

namespace ui {

/// One set of buttons, joined by | with an icon and a default. The numbers are those that outside callers pass.
enum class Box : unsigned {
    Ok = 0,
    OkCancel = 1,
    YesNoCancel = 3,
    YesNo = 4,
    RetryCancel = 5,

    Stop = 0x10,
    Question = 0x20,
    Exclamation = 0x30,
    Information = 0x40,

    DefaultSecond = 0x100,
};

constexpr Box operator|(Box a, Box b)
{
    return static_cast<Box>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

enum class Answer { Ok = 1, Cancel = 2, Retry = 4, Yes = 6, No = 7 };

/// Shows plain text in a modal box. A null owner is `DefaultOwner`, an empty caption the application's title.
Answer MessageBox(QWidget* owner, const QString& text, Box style = Box::Ok, const QString& caption = {});

/// What becomes of a box that waits its turn.
struct InTurn {
    /// Told the operator's answer; or, when the box is not shown after all, the answer of its last button.
    std::function<void(Answer)> answered;
    /// Asked when its turn comes: a box that is no longer wanted is not shown.
    std::function<bool()> wanted;
};

/// The most boxes that wait for their turn.
constexpr std::size_t kMostBoxesInTurn = 100;

/// Shows a box as `MessageBox` does, but returns at once: what comes to the program of its own accord, from its peers
/// or its servers, is told in boxes that wait their turn and are shown one at a time, never one inside the other, and
/// without an event loop of their own. A box whose owner has gone before its turn is not shown. Past
/// `kMostBoxesInTurn` waiting, a box is dropped with a trace line, and false is answered.
bool MessageBoxInTurn(QWidget* owner, const QString& text, Box style = Box::Ok, const QString& caption = {},
                      InTurn then = {});

} // namespace ui
