/*
 * Fits a view's pane around its one control and sends prompts to the main window's status bar.
 */
#include "unitdesk/shell/views/pane.h"

#include "platform/ui/application.h"
#include "platform/ui/messages.h"

#include <QVBoxLayout>

namespace unitdesk {
namespace {

constexpr int kMargin = 6;

} // namespace

void HostControl(QWidget& pane, QWidget& control)
{
    pane.setAutoFillBackground(true);
    pane.setFocusProxy(&control);

    // Constructed with the pane as its parent, the layout is installed there and deleted with it.
    auto* layout = new QVBoxLayout(&pane);
    layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    layout->addWidget(&control);
}

void ShowPanePrompt(Text prompt)
{
    ui::Send(ui::MainWindow(), ui::WM_SETMESSAGESTRING{.command = static_cast<int>(prompt)});
}

} // namespace unitdesk
