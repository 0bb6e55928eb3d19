/*
 * Sets up the program's look, finds owners and positions for windows, and manages the wait cursor.
 * The main window and the number of active wait cursors are globals here. WaitCursor and
 * NormalCursor change that number only through SetWaitCursors, which keeps Qt's cursor in step
 * with it.
 */
#include "platform/ui/application.h"

#include <QApplication>
#include <QPointer>

namespace ui {
namespace {

// Becomes null by itself when the window is destroyed, so MainWindow does not return a dangling
// pointer.
QPointer<QWidget> mainWindow;
int waitCursors = 0;

void SetWaitCursors(int count)
{
    // Qt's override cursors form a stack, and at most one entry is ours: going from 0 to 1 pushes
    // it, 1 to 2 does nothing, and 2 to 0 pops it once.
    if (count > 0 && waitCursors == 0)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else if (count == 0 && waitCursors > 0)
        QApplication::restoreOverrideCursor();
    waitCursors = count;
}

QPalette LightGreyPalette()
{
    QPalette palette(kLightGrey, kLightGrey);
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Light, Qt::white);
    palette.setColor(QPalette::Dark, QColor(128, 128, 128));
    palette.setColor(QPalette::Highlight, QColor(0, 0, 128));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::PlaceholderText, QColor(128, 128, 128));
    palette.setColor(QPalette::Disabled, QPalette::Base, kLightGrey);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, QColor(112, 112, 112));
    return palette;
}

} // namespace

void InitApplication(const QString& title)
{
    QApplication::setApplicationName(title);
    QApplication::setStyle("Fusion");
    QApplication::setPalette(LightGreyPalette());
    QFont font("Liberation Sans");
    font.setPixelSize(12);
    QApplication::setFont(font);
}

QString ApplicationTitle()
{
    return QApplication::applicationName();
}

QFont SystemFont()
{
    QFont font = QApplication::font();
    font.setPixelSize(13);
    font.setBold(true);
    return font;
}

QWidget* MainWindow()
{
    return mainWindow;
}

void SetMainWindow(QWidget* window)
{
    mainWindow = window;
}

QWidget* DefaultOwner()
{
    // Hidden windows are passed over. The active window is the last resort, for instance before a
    // main window is set.
    for (QWidget* window : {QApplication::activeModalWidget(), MainWindow(), QApplication::activeWindow()}) {
        if (window && window->isVisible())
            return window;
    }
    return nullptr;
}

void CenterOverWindow(QWidget* window, const QWidget* other)
{
    if (!other)
        return;
    // A window that was never given a size takes its layout's size first, or it would be centred
    // by a default one.
    if (!window->testAttribute(Qt::WA_Resized))
        window->adjustSize();
    const QPoint centre = other->mapToGlobal(QPoint(other->width() / 2, other->height() / 2));
    const QSize size = window->frameSize();
    // With the centre at x = 500, a window 300 wide goes to 350; one 1200 wide would go to -100
    // and is put at 0.
    window->move(std::max(0, centre.x() - size.width() / 2), std::max(0, centre.y() - size.height() / 2));
}

void BringToTop(QWidget* window)
{
    // Clears the minimised bit only, so a maximised window stays maximised.
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
}

WaitCursor::WaitCursor()
{
    SetWaitCursors(waitCursors + 1);
}

WaitCursor::~WaitCursor()
{
    SetWaitCursors(waitCursors - 1);
}

NormalCursor::NormalCursor() : suspended_(waitCursors)
{
    SetWaitCursors(0);
}

NormalCursor::~NormalCursor()
{
    // Adds instead of assigning, so a WaitCursor made in the meantime and still alive stays
    // counted: 1 alive and 2 suspended make 3.
    SetWaitCursors(waitCursors + suspended_);
}

} // namespace ui
