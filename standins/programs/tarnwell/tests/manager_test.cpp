#include "common/records/config_record.h"
#include "common/records/database.h"
#include "common/tape_protocol/request_blocks.h"
#include "platform/desktop/dde.h"
#include "standins/demo/demo.h"
#include "standins/programs/tarnwell/manager_window.h"
#include "standins/site/builder.h"
#include "standins/tapeserver/server.h"
#include "testing/core/full_disk.h"
#include "testing/operator/operator_test.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace std::chrono_literals;
using enum manager::ManagerWindow::Control;
using twtest::Dialog;
using namespace records;

namespace {

// Of the record sheets.
enum { kAct = 51, kCancel = 52, kOk = 53, kTabs = 301, kLocation = 472, kSet = 487, kRetention = 742 };
constexpr int kSerialColumn = 1;
constexpr int kStateColumn = 2;

base::HostPath Database()
{
    return site::Server("FS1").Locate("SYS:TARNWELL\\DATABASE");
}

const manager::RecordKind& KindNamed(const QString& name)
{
    return *std::ranges::find(manager::RecordKinds(), name, &manager::RecordKind::name);
}

/// What a second manager does: it opens the tape and saves it in the save set.
void AnotherManagerEntersTheSaveSet(const QString& tape)
{
    const manager::RecordKind& tapes = KindNamed("Tapes");
    const std::vector<manager::ListedRecord> all = tapes.list().value();
    for (const manager::ListedRecord& listed : all) {
        if (listed.cells.first() == tape) {
            TapeRecord record = TapeRecord::Decode(listed.bytes).value();
            record.set = TapeSet::Save;
            ASSERT_EQ(tapes.store(record.Encode(), listed.bytes), manager::Stored::Yes);
        }
    }
}

/// The configuration with another hour for the maintenance.
base::Bytes WithMaintenanceAt(base::ByteView configuration, std::uint16_t hour)
{
    ConfigRecord changed = ConfigRecord::Decode(configuration).value();
    changed.maintenanceHour = hour;
    return changed.Encode();
}

/// What a second manager does: it opens the configuration and moves the maintenance to five o'clock.
void AnotherManagerMovesTheMaintenance()
{
    const manager::RecordKind& configuration = KindNamed("Configuration");
    const base::Bytes opened = configuration.list().value().at(0).bytes;
    ASSERT_EQ(configuration.store(WithMaintenanceAt(opened, 5), opened), manager::Stored::Yes);
}

/// What UNITDESK's Format does to a slot of FS1's library, counted from 1.
void FormatSlot(std::uint32_t slot, tape::NewMedium medium)
{
    const tape::SlotListRequestBlock<tape::TapeMediaEntry> block{1, tape::kNoDevice, {{slot - 1, std::move(medium)}}};
    const auto answer = tapeserver::Serve("FS1", nw::GetConnectionID("FS1").ValueOr(0),
                                          tape::TapeRequestCode::FormatSlots, block.Encode());
    ASSERT_EQ(answer.value().replies.at(0).status, tape::Status::Success);
}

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

TEST_F(Manager, StoresNothingThatAnotherProgramChangedSinceTheDialogOpened)
{
    const auto sendOffSite = [](Dialog& sheet) { sheet.Choose(kLocation, "Off site"); };
    const auto enterTheSaveSet = [] { AnotherManagerEntersTheSaveSet("WEDNESDAY"); };
    const auto formatWeek3Anew = [] { FormatSlot(5, {"REFMT3", "2003", "WEEKLY", 0, tape::kFormatMedium}); };
    const auto keepAsItIs = [](Dialog&) {};
    // The format takes the pool's proposal, which moves on.
    const auto formatFromDaily = [] {
        FormatSlot(7, {"NEW", "1007", "DAILY", 0,
                       tape::kFormatMedium | tape::kAssignMedium | tape::kNewSerial | tape::kProposedSerial});
    };
    struct Race {
        QString kind, record;
        std::function<void(Dialog&)> edit;
        std::function<void()> meanwhile;
        int column;
        QString shown;
    };
    const Race races[] = {
        {"Tapes", "WEDNESDAY", sendOffSite, enterTheSaveSet, kStateColumn, "Save set"},
        {"Tapes", "WEEK3", sendOffSite, formatWeek3Anew, 0, "REFMT3"},
        {"Tape pools", "DAILY", [](Dialog& sheet) { sheet.Type(kRetention, "9"); }, formatFromDaily, kSerialColumn,
         "1008"},
        {"Configuration", "Database maintenance", keepAsItIs, AnotherManagerMovesTheMaintenance, 0,
         "Database maintenance and client tracking"},
    };
    const auto stored = [] {
        return std::tuple(Load<TapeRecord>(Database()), Load<PoolRecord>(Database()),
                          KindNamed("Configuration").list().value().at(0).bytes);
    };
    for (const Race& race : races) {
        SCOPED_TRACE(race.record.toStdString());
        window.Choose(kKinds, race.kind);
        Select(race.record);
        decltype(stored()) written;
        window.Click(
            kEdit,
            [&](Dialog& sheet) {
                race.edit(sheet);
                race.meanwhile();
                written = stored();
                sheet.Click(kOk);
            },
            twtest::Box("Another program has changed this record since you opened it, so your changes were not "
                        "stored. Open the record again to see it as it is now."));
        EXPECT_EQ(written, stored());
        EXPECT_EQ(Records().currentItem()->text(race.column), race.shown);
    }
}

TEST_F(Manager, ASaveOfTheConfigurationWaitsWhileAnotherManagerSavesItAndThenFindsItChanged)
{
    const manager::RecordKind& configuration = KindNamed("Configuration");
    const base::Bytes opened = configuration.list().value().at(0).bytes;
    const base::HostPath directory = site::Server("FS1").Locate("SYS:TARNWELL\\NLM");
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const base::Bytes theirs = WithMaintenanceAt(opened, 5);
    // Between the compare and the write of its save, a manager holds the directory of the file. Only the C library
    // may run in the copy of a process that has threads.
    const pid_t other = ::fork();
    if (other == 0) {
        const int held = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        bool saved = held >= 0 && ::flock(held, LOCK_EX) == 0 && ::write(ready[1], "!", 1) == 1;
        ::usleep(300'000);
        const int file = ::open((directory / "TWDB.NEW").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        saved = saved && file >= 0 && ::write(file, theirs.data(), theirs.size()) == ssize_t(theirs.size()) &&
                ::close(file) == 0 && ::rename((directory / "TWDB.NEW").c_str(), (directory / "TWDB.CFG").c_str()) == 0;
        ::_exit(saved ? 0 : 1);
    }
    ::close(ready[1]);
    char signal = 0;
    const bool held = ::read(ready[0], &signal, 1) == 1;
    ::close(ready[0]);
    ASSERT_TRUE(held);

    EXPECT_EQ(configuration.store(WithMaintenanceAt(opened, 6), opened), manager::Stored::Changed);
    int status = 0;
    ::waitpid(other, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(configuration.list().value().at(0).bytes, theirs);
}

TEST_F(Manager, SaysThatARecordOrItsFileIsNoLongerThere)
{
    const auto deleteMonday = [] {
        Table<TapeRecord> tapes(Database() / TapeRecord::kFileName, btrieve::OpenMode::Update);
        const std::vector<TapeRecord> all = tapes.All();
        ASSERT_TRUE(tapes.FindById(std::ranges::find(all, "MONDAY", &TapeRecord::name)->id) && tapes.Delete());
    };
    const std::tuple<QString, std::function<void()>, QString> vanishings[] = {
        {"MONDAY", deleteMonday,
         "Another program has deleted this record since you opened it, so your changes were not stored."},
        {"TUESDAY", [] { std::filesystem::remove(Database() / TapeRecord::kFileName); },
         "The record could not be stored, because the file that holds these records is no longer there."},
    };
    window.Choose(kKinds, "Tapes");
    for (const auto& [tape, vanish, sentence] : vanishings) {
        Select(tape);
        window.Click(
            kEdit,
            [&](Dialog& sheet) {
                sheet.Choose(kLocation, "Off site");
                vanish();
                sheet.Click(kOk);
            },
            twtest::Box(sentence));
    }
}

TEST_F(Manager, SaysThatAFullDiskKeptItFromReadingWhichServersRunTheProduct)
{
    manager.reset();
    const twtest::FullDisk full;
    manager.emplace();
    window = user.Show(&*manager);
    EXPECT_THAT(window.Items(kServer), testing::IsEmpty());
    EXPECT_THAT(window.Text(kNotice).toStdString(),
                testing::HasSubstr("runtime directory, " + base::RuntimeDirectory().string() +
                                   ", because one of them would grow beyond the file size limit"));
}

TEST_F(Manager, AUserWhoIsNoSupervisorReadsTheRecordsButChangesNoneAndSeesNoStoredLogin)
{
    site::Server("FS1").LogIn("Pat.Demo");
    window.Choose(kKinds, "Tapes");
    for (const QString& kind : window.Items(kKinds)) {
        SCOPED_TRACE(kind.toStdString());
        window.Choose(kKinds, kind);
        EXPECT_FALSE(window.IsEnabled(kEdit));
        EXPECT_FALSE(window.IsEnabled(kNew));
    }
    window.Choose(kKinds, "Tapes");
    window.DoubleClick(kRecords, "WEDNESDAY", [](Dialog& sheet) {
        EXPECT_FALSE(sheet.IsEnabled(kOk));
        EXPECT_FALSE(sheet.IsEnabled(kSet));
        sheet.Click(kCancel);
    });
    EXPECT_EQ(window.Text(kNotice), "You may read these records on this server, but not change them.");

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
