#include "platform/desktop/dde.h"
#include "standins/demo/demo.h"
#include "standins/programs/tarnwell/manager_window.h"
#include "testing/operator/operator_test.h"

using namespace std::chrono_literals;
using enum manager::ManagerWindow::Control;
using twtest::Dialog;

namespace {

class Manager : public twtest::OperatorTest {
protected:
    Manager()
    {
        demo::BuildSite();
        manager.emplace();
        window = user.Show(&*manager);
    }

    std::optional<manager::ManagerWindow> manager;
    twtest::Window window{nullptr};
};

TEST_F(Manager, TheDemoHasRecordsOfEveryKindAndEachOpensOnAllItsPages)
{
    for (const QString& kind : window.Items(kKinds)) {
        SCOPED_TRACE(kind.toStdString());
        window.Choose(kKinds, kind);
        window.Click(kEdit, [](Dialog& sheet) {
            for (const QString& tab : sheet.Items(301))
                sheet.Choose(301, tab);
            sheet.Close();
        });
    }
}

TEST_F(Manager, StoresWhatADialogSaves)
{
    window.Choose(kKinds, "Locations");
    window.Click(kNew, [](Dialog& sheet) {
        QLineEdit* name = nullptr;
        for (QLineEdit* field : sheet.Widget()->findChildren<QLineEdit*>()) {
            if (!name && field->isVisible() && !field->isReadOnly())
                name = field;
        }
        sheet.Type(ui::ControlId(name), "CELLAR");
        sheet.Press(Qt::Key_Return);
    });
    EXPECT_THAT(window.Items(kRecords), testing::Contains("CELLAR"));
}

TEST_F(Manager, StartsTheDeviceManagerAndAsksItForAWindow)
{
    window.Click(kDevices);
    EXPECT_THAT(launches, testing::ElementsAre(desktop::Launch{"UNITDESK.EXE", {"-spawn"}}));

    std::map<std::string, std::string> poked;
    bool executed = false;
    const auto service = desktop::DdeService::Register(
        "UNITDESK",
        {.connect = [](auto, const auto& topic) { return topic == "Tape Server"; },
         .poke = [&](auto, const auto& item, const auto& data) { return poked.emplace(item, data.c_str()).second; },
         .execute = [&](auto, const auto&) { return executed = true; },
         .disconnect = [](auto) {}});
    user.Do([this] { clock.Advance(1s); });
    EXPECT_TRUE(executed);
    EXPECT_EQ(poked["Default Server"], "FS1");
}

} // namespace
