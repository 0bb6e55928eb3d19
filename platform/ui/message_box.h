#pragma once

#include <QWidget>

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

} // namespace ui
