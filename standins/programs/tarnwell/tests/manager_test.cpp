#include "platform/desktop/dde.h"
#include "standins/demo/demo.h"
#include "standins/programs/tarnwell/manager_window.h"
#include "standins/site/builder.h"
#include "testing/core/full_disk.h"
#include "testing/operator/operator_test.h"

using namespace std::chrono_literals;
using enum manager::ManagerWindow::Control;
using twtest::Dialog;

namespace {

// Of the record sheets.
enum { kAct = 51, kOk = 53, kTabs = 301, kSet = 487 };
constexpr int kStateColumn = 2;

class Manager : public twtest::OperatorTest {
protected:
    Manager()
    {
        demo::BuildSite();
        manager.emplace();
        window = user.Show(&*manager);
    }

    QTreeWidget& Records() { return *window.Get<QTreeWidget>(kRecords); }

    /// The first record that has the text in any column.
    void Select(const QString& text)
    {
        for (int column = 0; column < Records().columnCount(); ++column) {
            if (const auto found = Records().findItems(text, Qt::MatchContains, column); !found.isEmpty())
                return Records().setCurrentItem(found.first());
        }
        FAIL() << "no record has " << text.toStdString();
    }

    std::optional<manager::ManagerWindow> manager;
    twtest::Window window{nullptr};
};

TEST_F(Manager, TheDemoHasRecordsOfEveryKindThatOpenOnAllTheirPagesAndAreValid)
{
    // Of the other kinds, the first is opened.
    const std::map<QString, QString> richest = {{"Tapes", "TUESDAY"}, {"Tape pools", "DAILY"}, {"Jobs", "every desk"}};
    for (const QString& kind : window.Items(kKinds)) {
        SCOPED_TRACE(kind.toStdString());
        window.Choose(kKinds, kind);
        if (richest.contains(kind))
            Select(richest.at(kind));
        window.Click(kEdit, [](Dialog& sheet) {
            for (const QString& tab : sheet.Items(kTabs))
                sheet.Choose(kTabs, tab);
            sheet.Click(kOk);
        });
    }
}

TEST_F(Manager, NamesTheChosenSessionAndGoesBackToTheEdits)
{
    window.Choose(kKinds, "Tapes");
    Select("WEDNESDAY");
    const auto editAndAct = [](Dialog& sheet) {
        sheet.Choose(kSet, "Save set");
        sheet.Choose(kTabs, "Sessions");
        sheet.Click(kAct);
    };
    window.Click(kEdit, editAndAct, twtest::BoxWith("You chose FS1/SYS:"), [](Dialog& sheet) { sheet.Click(kOk); });
    EXPECT_EQ(Records().currentItem()->text(kStateColumn), "Save set");
}

/// Names a new location CELLAR and saves it.
void NameTheLocation(Dialog& sheet)
{
    QLineEdit* name = nullptr;
    for (QLineEdit* field : sheet.Widget()->findChildren<QLineEdit*>()) {
        if (!name && field->isVisible() && !field->isReadOnly())
            name = field;
    }
    sheet.Type(ui::ControlId(name), "CELLAR");
    sheet.Press(Qt::Key_Return);
}

TEST_F(Manager, StoresWhatADialogSaves)
{
    window.Choose(kKinds, "Locations");
    window.Click(kNew, NameTheLocation);
    EXPECT_THAT(window.Items(kRecords), testing::Contains("CELLAR"));
}

TEST_F(Manager, SaysThatAFullDiskKeptTheRecordFromBeingStored)
{
    window.Choose(kKinds, "Locations");
    {
        const twtest::FullDisk full;
        window.Click(kNew, NameTheLocation, twtest::BoxWith("database files could not be written"));
    }
    EXPECT_THAT(window.Items(kRecords), testing::Not(testing::Contains("CELLAR")));
}

TEST_F(Manager, SaysThatAFullDiskKeptItFromReadingWhichServersRunTheProduct)
{
    manager.reset();
    const twtest::FullDisk full;
    manager.emplace();
    window = user.Show(&*manager);
    EXPECT_THAT(window.Items(kServer), testing::IsEmpty());
    EXPECT_EQ(window.Text(kNotice), "Files could not be written on the server, for example because its disk is full. "
                                    "Make room there and try again.");
}

TEST_F(Manager, AUserWhoIsNoSupervisorReadsTheRecordsButChangesNoneAndSeesNoStoredLogin)
{
    site::Server("FS1").LogIn("Pat.Demo");
    const auto refused = twtest::BoxWith("could not be stored. Check your rights to the database.");
    window.Choose(kKinds, "Tapes");
    Select("WEDNESDAY");
    window.Click(
        kEdit,
        [](Dialog& sheet) {
            sheet.Choose(kSet, "Save set");
            sheet.Click(kOk);
        },
        refused);
    EXPECT_EQ(Records().currentItem()->text(kStateColumn), "Scratch set");

    window.Choose(kKinds, "Passwords");
    EXPECT_THAT(window.Items(kRecords), testing::IsEmpty());
    EXPECT_EQ(window.Text(kNotice), "You have no right to read these records on this server. Ask a supervisor for it.");
    EXPECT_FALSE(window.IsEnabled(kNew));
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
