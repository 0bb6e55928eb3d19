#pragma once

#include <QColor>
#include <QWidget>

namespace ui {

/// The face colour of dialogs and painted panes.
constexpr QColor kLightGrey(192, 192, 192);

/// Gives the program the suite's look. `title` is the caption of its message boxes.
void InitApplication(const QString& title);
QString ApplicationTitle();

/// The desktop's own face, bold and a little larger than the text of dialogs. Some controls measure by it.
QFont SystemFont();

QWidget* MainWindow();
void SetMainWindow(QWidget* window);

/// The window that owns a dialog or box for which the caller names none: the open modal one, else the main one.
QWidget* DefaultOwner();

/// Puts the window's centre over the other's, with no coordinate below 0. Does nothing when `other` is null.
void CenterOverWindow(QWidget* window, const QWidget* other);

/// Shows the window, restored if it was minimised, in front of the others.
void BringToTop(QWidget* window);

/// The hourglass, for as long as it lives. Boxes and dialogs that open meanwhile get the arrow.
class WaitCursor {
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

/// Suspends every `WaitCursor` for as long as it lives.
class NormalCursor {
public:
    NormalCursor();
    ~NormalCursor();
    NormalCursor(const NormalCursor&) = delete;
    NormalCursor& operator=(const NormalCursor&) = delete;

private:
    int suspended_;
};

} // namespace ui
