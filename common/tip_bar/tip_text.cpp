/*
 * Finds a command's menu item and cuts its text, or the resource text, down to a short name.
 */
#include "common/tip_bar/tip_text.h"

#include <QMenuBar>

namespace common {
namespace {

constexpr int kLongestTip = 127;

QString FindItemText(const QWidget& menu, int command)
{
    for (const QAction* item : menu.actions()) {
        if (item->menu()) {
            // Submenus are searched depth first, and an empty result lets the search go on with
            // the next item.
            if (QString text = FindItemText(*item->menu(), command); !text.isEmpty())
                return text;
        } else if (item->data().toInt() == command) {
            return item->text();
        }
    }
    return {};
}

QString Before(const QString& text, const QString& end)
{
    return text.section(end, 0, 0);
}

} // namespace

QString MenuTextOf(const QWidget* widget, int command)
{
    const auto* menuBar = widget->window()->findChild<QMenuBar*>();
    return menuBar ? FindItemText(*menuBar, command) : QString();
}

QString TipTextFrom(const QString& menuText, const QString& resourceText)
{
    // "&Open...\tCtrl+O" becomes "Open".
    if (!menuText.isEmpty())
        return Before(Before(menuText, "..."), "\t").remove('&').left(kLongestTip);
    if (resourceText.isEmpty())
        return "Not Defined";
    // "Save the file (Save)" gives "Save", and "Opens a file" gives "Opens".
    const qsizetype opening = resourceText.indexOf('(');
    return (opening < 0 ? Before(resourceText, " ") : Before(resourceText.mid(opening + 1), ")")).left(kLongestTip);
}

} // namespace common
