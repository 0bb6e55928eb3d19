/*
 * Grabs each visible top-level window into a PNG named after what it shows, so that a later shot
 * with the same name replaces the earlier one.
 */
#include "testing/operator/shots.h"

#include "platform/ui/controls.h"

#include <QtWidgets>
#include <gtest/gtest.h>

namespace twtest {
namespace {

QString ShotName(const QWidget* window)
{
    QString name = QFileInfo(QCoreApplication::applicationFilePath()).fileName().remove("_tests");
    if (const auto* box = qobject_cast<const QMessageBox*>(window))
        return name + "-box-" + box->text().left(50);
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    // A window without a template id takes the test's name instead. Template 120 with page 130 and
    // the title "Options" gives "-120-130-Options" after the program's name.
    name += u'-' + (ui::TemplateId(window) ? QString::number(ui::TemplateId(window)) : QString(test->name()));
    for (const QWidget* page : window->findChildren<QWidget*>()) {
        if (page->isVisible() && page->window() == window && ui::TemplateId(page))
            name += u'-' + QString::number(ui::TemplateId(page));
    }
    return name + u'-' + window->windowTitle().left(30);
}

} // namespace

void SaveShots()
{
    // A whole run of other characters becomes one underscore: "Erase tape?" turns into
    // "Erase_tape_".
    static const QRegularExpression unsafe("[^A-Za-z0-9-]+");
    const QString directory = qEnvironmentVariable("TARNWELL_SHOTS");
    if (directory.isEmpty() || !QDir().mkpath(directory))
        return;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible())
            window->grab().save(directory + u'/' + ShotName(window).replace(unsafe, "_") + ".png");
    }
}

} // namespace twtest
