/*
 * Opens the information sheet of adapters, changers, drives and media, and compares the text of
 * its pages. Device pages show what the server reports, while a medium that has a name also needs
 * its record from the tape database. Read selects a thing, clicks through the pages and returns
 * their lines, and the tests match these in full or in part.
 */
#include "unitdesk/devices/dialogs/info_pages.h"
#include "unitdesk/devices/dialogs/info_sheets.h"
#include "unitdesk/devices/dialogs/media_database.h"
#include "unitdesk/devices/dialogs/new_media_dialogs.h"
#include "unitdesk/devices/dialogs_tests/tests/dialogs_test.h"

using testing::ElementsAre;
using testing::IsSupersetOf;

namespace unitdesk {
namespace {

// A page gives its whole text as its accessible description, one line for each entry, so the tests
// need not know its widgets.
QStringList LinesOf(const QWidget& page)
{
    return page.accessibleDescription().split(u'\n');
}

class InfoSheets : public DialogsTest {
protected:
    InfoSheets() { StartOnDemoServer(); }

    /// Opens the thing's sheet and reads each of its pages.
    std::vector<QStringList> Read(const Thing& thing, const QString& subject)
    {
        std::vector<QStringList> pages;
        Select(thing);
        // Looking at a sheet must not send anything to the server.
        RunInVain(Command::Information, [&](Dialog& dialog) {
            EXPECT_EQ(dialog.Title(), "Information on " + subject);
            // The cast is to a reference, so it throws if the command opened any other kind of
            // dialog.
            const CUDTabWnd& tabs = dynamic_cast<CUDTabDialog&>(*dialog.Widget()).TabWindow();
            for (int index = 0; index < tabs.TabCount(); ++index) {
                // The page buttons have consecutive numbers, so the index of a page leads to its
                // button.
                dialog.Click(CUDTabDialog::kFirstPageButton + index);
                EXPECT_TRUE(tabs.Tab(index)->page->isVisible());
                pages.push_back(LinesOf(*tabs.Tab(index)->page));
            }
            dialog.Ok();
        });
        return pages;
    }

    // For pages of which only some lines matter. Where a test uses ElementsAre on the lines,
    // nothing else may be on the page.
    static auto Has(std::initializer_list<QString> lines) { return IsSupersetOf(lines); }
};

TEST_F(InfoSheets, DevicesHaveTwoPages)
{
    EXPECT_THAT(Read(Adapter(1), "Adapter 1"),
                ElementsAre(Has({"Norbeck Classic 16", "Own SCSI ID: 7", "Bus: EISA", "Interrupt: 11"}),
                            Has({"Moves data as a bus master: Yes", "Supports scatter/gather transfers: No"})));
    EXPECT_THAT(Read(Changer(7), "NORBECK"),
                ElementsAre(Has({"Product: Loader 6", "Adapter board: SCSI1", "SCSI ID: 2"}),
                            Has({"Drives: 1", "Slots: 6", "Has an import/export port: No", "Reads bar codes: Yes"})));
    EXPECT_THAT(Read(Drive(5), "NORBECK"), ElementsAre(Has({"SCSI ID: 5", "Logical unit: 0", "SCSI version: SCSI-2"}),
                                                       Has({"Compression: Off", "Buffer size (bytes): 1,048,576"})));
}

// The count is cut to 65,535, and the slots per magazine are worked out from that: 65,535 / 2
// gives 32,767, rounded down.
TEST_F(InfoSheets, ADamagedSlotCountShowsAsManySlotsAsTheServerWorksWith)
{
    user.Do([this] {
        tapeServer.Change("FS1", [](tapeserver::Setup& setup) {
            setup.Edit(7, [](tape::TapeDeviceRecord& changer) {
                changer.slotCount = 0xFFFFFFFF;
                changer.magazineCount = 2;
            });
        });
    });
    const std::vector<QStringList> pages = Read(Changer(7), "NORBECK");
    // Has to hold before the second page is read, since an index beyond the end is undefined.
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_THAT(pages[1], Has({"Slots per magazine: 32,767", "Slots: 65,535"}));
}

// The first page comes from the device side, and the other two show the dates, the use and the
// errors kept in the database.
TEST_F(InfoSheets, AMediumWithANameShowsItsRecordInTheDatabase)
{
    EXPECT_THAT(Read(Slot(2), "TUESDAY"),
                ElementsAre(Has({"Serial number: 1002", "Write-protected: No", "Format: Standard"}),
                            ElementsAre("Expires:  3/19/24", "First formatted:  9/14/23 22:04:51",
                                        "Last formatted:  3/12/24 21:19:41", "Time in use (hours:minutes): 6:01",
                                        "Uses since the last format: 4", "KB written since the last format: 993,417",
                                        "Uses in all: 36", "KB written in all: 7,947,336"),
                            ElementsAre("Media errors: 0", "Read errors: 3", "Write errors: 4")));

    // A date that is not set shows as nothing, while the time next to it still appears, padded to
    // two digits.
    EXPECT_THAT(LinesOf(CMediaDatesPage({.firstFormat = {.time = {13, 5, 9}}})),
                Has({"Expires: ", "First formatted:  13:05:09"}));
}

TEST_F(InfoSheets, TheDemoHasARecordOfEveryNamedMedium)
{
    for (const CDeviceNode* node : Document().Nodes(kMediaKind)) {
        const CMediaRecord& medium = node->Media();
        // Holds in both directions: a medium with a name that is not blocked must have a record,
        // and a blank or blocked one must have none.
        EXPECT_EQ(FindTapeRecord(Document(), medium).has_value(), !medium.MediaName.empty() && !IsBlocked(medium))
            << medium.Name;
    }
}

// Formatting has to write a database record that outlives the program. The same matcher is used
// before and after the restart, so both sheets must agree.
TEST_F(InfoSheets, ShowsAFormattedMediumAlsoAfterARestart)
{
    Select(Drive(4));
    const auto format = [](Dialog& dialog) {
        dialog.Type(CPoolSerialDlg::kName, "WEEK 1");
        dialog.Choose(CPoolSerialDlg::kPool, "DAILY");
        dialog.Ok();
    };
    user.Run(Command::Format, format, Succeeded(Text::ResultFormat));
    // The space in the typed name is dropped. The expiry was not typed either, so it is the one
    // that the dialog proposed.
    const auto pages = ElementsAre(Has({"Name: WEEK1", "Serial number: 1007"}), Has({"Expires:  3/15/25"}), testing::_);
    EXPECT_THAT(Read(MediumInDrive(4), "WEEK1"), pages);
    StartOnDemoServer();
    EXPECT_THAT(Read(MediumInDrive(4), "WEEK1"), pages);
}

TEST_F(InfoSheets, OtherMediaNeedNoDatabase)
{
    // A medium with a name but without a record, as one from another site would be. It gets a box
    // in place of a sheet.
    Meanwhile([&] { tapeServer.Change("FS1", [](auto& site) { site.Put({1, 11}, {.name = "STRANGER"}); }); });
    Select(Slot(12));
    RunInVain(Command::Information, Box(Text::NoTapeRecord));

    // Takes the database away. Slot 2 showed its record in an earlier test and now fails like the
    // stranger, while the cleaning tape and the blank need no record and still show their single
    // page.
    std::filesystem::remove(site::Server("FS1").Locate("SYS:PUBLIC\\DECKHUB.HOM"));
    Select(Slot(2));
    RunInVain(Command::Information, Box(Text::NoTapeRecord));
    EXPECT_THAT(Read(Slot(17), "<Cleaning tape>"), ElementsAre(ElementsAre("Name: <Cleaning tape>")));
    EXPECT_THAT(Read(Slot(7), "<Blank>"),
                ElementsAre(ElementsAre("Name: <Blank>", "Serial number: ", testing::_, "Write-protected: No")));

    // A sheet opened without a medium must answer with a box and not use the null pointer.
    user.Do([] { RunDialog<CMediaInfoSheet>(nullptr); }, Box(Text::NoMediumForSheet));
}

} // namespace
} // namespace unitdesk
