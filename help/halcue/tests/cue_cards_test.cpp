/*
 * Drives the cue card windows as a user would, by clicks and keys, and checks titles, open
 * windows, message boxes and the INI files written. The fixture builds the menu window over a set
 * of texts, and a test may replace these texts before it builds the window. The cases cover moving
 * between cards and menu, closing an earlier copy, where the startup setting is kept, the credits
 * keys and the soundness of the shipped cards.
 */
#include "help/halcue/master_screen.h"
#include "help/halcue/pictures.h"
#include "platform/base/faults.h"
#include "platform/dos/paths.h"
#include "platform/ui/unsaved_settings.h"
#include "testing/core/small_disk.h"
#include "testing/operator/operator_test.h"

using namespace halcue;
using CardScreen = TCuecard_Screen;

namespace {

class CueCards : public twtest::OperatorTest {
protected:
    void Start(const QString& cardId)
    {
        master = std::make_unique<TMaster_Screen>(texts, base::SiteDirectory());
        user.Do([&] { master->FormActivate(cardId); });
    }

    twtest::Window Menu() const { return twtest::Window(master.get()); }
    twtest::Window CardWindow() const { return twtest::Window(&master->Cuecard_Screen); }
    QString Title() const { return CardWindow().Text(CardScreen::kTitleLabel); }

    /// The workstation's Windows directory.
    static base::HostPath Windows() { return dos::Resolve("C:\\WINDOWS").ValueOr({}); }

    // Declared before the window that refers to them, the texts are destroyed after it.
    help::TextFile texts = TMaster_Screen::LoadTexts(base::ProgramDirectory()).value();
    std::unique_ptr<TMaster_Screen> master;
};

TEST_F(CueCards, OpensACardAloneAndThenTheMenu)
{
    Start("[Device~10]");
    EXPECT_FALSE(Menu().IsOpen());
    EXPECT_FALSE(Title().isEmpty());

    CardWindow().Click(CueForm::kMenuButton);
    EXPECT_FALSE(CardWindow().IsOpen());
    // ShowMenu centres the window by its inner area, so the frame may put the centres a few pixels
    // apart.
    EXPECT_LE((master->frameGeometry().center() - master->screen()->geometry().center()).manhattanLength(), 8);
    Menu().Click(TMaster_Screen::kStartupBox);
    // The box starts clear because no INI file holds the key yet. One click ticks it, and ticked
    // is stored as 0.
    EXPECT_EQ(base::LoadFile(Windows() / "HALCUE.INI"), "[Cue Cards]\r\nStartup=0\r\n");

    // Index 1 opens [Section~2]. No link has been followed so far, so the back button has no card
    // to lead to.
    Menu().Click(TMaster_Screen::kFirstSectionButton + 1);
    EXPECT_FALSE(CardWindow().IsEnabled(CardScreen::kBackButton));
    CardWindow().Click(CueForm::kSearchButton);
    EXPECT_EQ(helpRequests.at(0).command, desktop::HelpCommand::PartialKey);

    bool ended = false;
    master->FormClose = [&] { ended = true; };
    // Constructing the second window is enough to post the close to the first; Settle gives that
    // message time to arrive.
    const TMaster_Screen second(texts, base::SiteDirectory());
    user.Settle();
    EXPECT_TRUE(ended);
}

TEST_F(CueCards, ASecondStartAlsoClosesACopyThatNeverShowedItsMenu)
{
    // With an unknown id the card window shows what it held before, here an empty title. The menu
    // stays hidden, but the constructor has published it, so the second copy still finds it.
    Start("[No~Such]");
    EXPECT_TRUE(CardWindow().IsOpen() && Title().isEmpty());
    bool ended = false;
    master->FormClose = [&] { ended = true; };
    const TMaster_Screen second(texts, base::SiteDirectory());
    user.Settle();
    EXPECT_TRUE(ended);
}

TEST_F(CueCards, ReturnLeadsBackToTheLinkAndNowhereBeforeOne)
{
    // The leading newlines put [A] on line kFirstCard, where the cards begin. [B] ends right after
    // its title, so the rest of its lines are absent.
    texts = help::TextFile(std::string(kFirstCard, '\n') + "[A]\nReturn\nNil\nB\nNil\nFirst\n\nOn\nNil\nNil\n"
                                                           "[B]\nReturn\nMenu\nNil\nNil\nCut short");
    Start("[A]");
    // No link has been followed yet, so Return has no target and the card stays.
    CardWindow().Click(CueForm::kNextButton);
    EXPECT_EQ(Title(), "First");
    CardWindow().Click(CardScreen::kLink1Button);
    // The entry Menu in [B] gives the back button no card to go to, so the title must not change.
    CardWindow().Click(CardScreen::kBackButton);
    EXPECT_EQ(Title(), "Cut short");
    EXPECT_FALSE(CardWindow().IsVisible(CardScreen::kLink1Button));
    // The link was followed from [A], so Return now leads there.
    CardWindow().Click(CueForm::kNextButton);
    EXPECT_EQ(Title(), "First");

    user.Do([] { EXPECT_FALSE(TMaster_Screen::LoadTexts(base::SiteDirectory())); }, twtest::BoxWith("TWTEXT.CUE"));
}

TEST_F(CueCards, TheSettingGoesToHalcueIniInTheWindowsDirectoryUnlessTheTextsNameAPlainFile)
{
    // Each pair holds the name in the texts and the file that must be written. The refused names
    // have characters outside printable ASCII, a leading dot, a slash or nothing at all.
    const std::pair<std::string, std::string> cases[] = {
        {"\x01\xE9\x9B\x7F\tq", "HALCUE.INI"},
        {"..\\..\\WIN.INI", "HALCUE.INI"},
        {"CARDS/CUE.INI", "HALCUE.INI"},
        {"..", "HALCUE.INI"},
        {"", "HALCUE.INI"},
        {"CUECARDS.INI", "CUECARDS.INI"},
    };
    const auto files = [](const base::HostPath& directory) {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(directory))
            names.push_back(entry.path().filename());
        return names;
    };
    // Compared again after the loop, to show that no case leaves another file in the Windows
    // directory.
    const std::vector<std::string> before = files(Windows());
    for (int number = 0; const auto& [name, written] : cases) {
        SCOPED_TRACE(name);
        const base::HostPath directory = base::SiteDirectory() / ("cue" + std::to_string(++number));
        std::filesystem::create_directories(directory);
        // Lines count from zero, so kIniFile newlines put the name on line kIniFile.
        texts = help::TextFile(std::string(kIniFile, '\n') + name + '\n');
        master = std::make_unique<TMaster_Screen>(texts, directory);
        user.Do([&] { master->FormActivate({}); });
        Menu().Click(TMaster_Screen::kStartupBox);
        // The directory given to the window is only read for a former setting; saving must create
        // nothing there.
        EXPECT_THAT(files(directory), testing::IsEmpty());
        EXPECT_EQ(base::LoadFile(Windows() / written), "[Cue Cards]\r\nStartup=0\r\n");
        // Five cases write HALCUE.INI. A leftover Startup=0 would tick the box of the next case at
        // the start, and its click would then write 1.
        std::filesystem::remove(Windows() / written);
        master.reset();
    }
    EXPECT_EQ(files(Windows()), before);
}

TEST_F(CueCards, AFileBesideTheProgramKeepsItsSettingAndAFailedSaveIsToldWithItsCause)
{
    const base::HostPath directory = base::SiteDirectory() / "bin";
    std::filesystem::create_directories(directory);
    // Only the file beside the program has the setting, so the box must start ticked from the
    // fallback.
    ASSERT_TRUE(base::SaveFile(directory / "HALCUE.INI", "[Cue Cards]\r\nStartup=0\r\n"));
    ui::TellOfUnsavedSettings(&ui::UnsavedSettingsText);
    master = std::make_unique<TMaster_Screen>(texts, directory);
    user.Do([&] { master->FormActivate({}); });
    EXPECT_TRUE(Menu().IsChecked(TMaster_Screen::kStartupBox));

    base::FailNext("SaveFile", ENOSPC);
    Menu().Click(TMaster_Screen::kStartupBox,
                 twtest::BoxWith("could not be saved in HALCUE.INI in C:\\WINDOWS. Files could not be written in "
                                 "the site's directory, " +
                                 QString::fromStdString(std::filesystem::canonical(base::SiteDirectory())) +
                                 ", because its disk is full."));
    // The click cleared the box, and the failed save ticked it again.
    EXPECT_TRUE(Menu().IsChecked(TMaster_Screen::kStartupBox));
    Menu().Click(TMaster_Screen::kStartupBox);
    // The second click saves 1 in the Windows directory. The former file keeps its 0, so the two
    // now disagree and the next window shows which one counts.
    EXPECT_EQ(base::LoadFile(Windows() / "HALCUE.INI"), "[Cue Cards]\r\nStartup=1\r\n");
    EXPECT_EQ(base::LoadFile(directory / "HALCUE.INI"), "[Cue Cards]\r\nStartup=0\r\n");
    master = std::make_unique<TMaster_Screen>(texts, directory);
    user.Do([&] { master->FormActivate({}); });
    EXPECT_FALSE(Menu().IsChecked(TMaster_Screen::kStartupBox)) << "the Windows directory's file counts first";
    master.reset();

    const auto answer = twtest::OnFullSite(true, [&] {
        master = std::make_unique<TMaster_Screen>(texts, directory);
        user.Do([&] { master->FormActivate({}); });
        const QString site = QString::fromStdString(std::filesystem::canonical(base::SiteDirectory()));
        Menu().Click(TMaster_Screen::kStartupBox,
                     twtest::Box("The settings could not be saved in HALCUE.INI in C:\\WINDOWS. Files could not be "
                                 "written in the site's directory, " +
                                 site +
                                 ", because its disk can hold no more files. Delete files there that are no longer "
                                 "needed and try again. Until then, the program starts with the settings that it had "
                                 "before."));
        // Reports by number whether an expectation has failed; a missing answer means that no disk
        // could be mounted.
        return testing::Test::HasFailure() ? 1 : 0;
    });
    ASSERT_TRUE(answer.has_value()) << "no disk can be mounted here";
    EXPECT_EQ(*answer, 0) << "without a free inode";
}

TEST_F(CueCards, TheCreditsNeedTheirFiveKeysInARow)
{
    Start({});
    const auto press = [this](std::string_view keys) {
        for (const char key : keys)
            QTest::keyClick(master->windowHandle(), key);
    };
    // The x breaks the run after three keys, and e and s cannot begin a new one. Small letters
    // send the same key codes as the capitals in the sequence.
    user.Do([&] { press("tapxes"); });
    // The second t restarts the count at one instead of zero, so the rest completes the sequence.
    user.Do([&] { press("ttapes"); }, twtest::BoxWith("Written by"));
}

TEST_F(CueCards, EveryCardFitsItsWindowAndLeadsSomewhere)
{
    Start({});
    // A remainder would mean a missing or surplus line, which shifts every card after it.
    ASSERT_EQ((texts.Count() - kFirstCard) % kCardLines, 0);
    for (int line = kFirstCard; line < texts.Count(); line += kCardLines) {
        const Card card = LoadCard(texts, line);
        SCOPED_TRACE(card.id.toStdString());
        // A search gives one line for an id, so if two cards shared an id, one of them would fail
        // here.
        EXPECT_EQ(FindCard(texts, card.id), line);
        EXPECT_TRUE(card.next == kMenuId || card.next == kReturnId || FindCard(texts, card.next));
        EXPECT_TRUE(card.previous == kNoId || card.previous == kReturnId || FindCard(texts, card.previous));
        for (const Card::Link& link : card.links)
            EXPECT_TRUE(link.text == kNone || FindCard(texts, link.id));
        EXPECT_TRUE(card.picture == kNone || !LoadPicture(card.picture).isNull());

        user.Do([&] { master->FormActivate(card.id); });
        const QWidget& window = master->Cuecard_Screen;
        // The text wraps at the window's width, and the height that it then needs must not exceed
        // the window's.
        EXPECT_LE(window.layout()->totalMinimumHeightForWidth(window.width()), window.height());
    }
}

} // namespace
