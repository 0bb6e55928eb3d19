/*
 * Tests the viewer by working its window as an operator would, with a small book made in the test,
 * and then checks the installed help files. Those checks load each book from the data directory
 * and ask Find for the contexts that programs and links use.
 */
#include "standins/programs/helpview/search_dialog.h"
#include "standins/programs/helpview/viewer.h"
#include "testing/operator/operator_test.h"

using namespace helpview;
using desktop::HelpCommand;
using testing::ElementsAre;

namespace {

using HelpViewer = twtest::OperatorTest;

TEST_F(HelpViewer, ShowsContextsSearchesAndGoesBack)
{
    Viewer viewer("X.HLP", HelpBook("% Sample\n# Media\n## Format {10 11}\nAlso [erases](20).\n## Erase {20}\nGone."));
    twtest::Window window(&viewer);
    user.Do([&] { viewer.Show({.command = HelpCommand::Context, .context = 11}); });
    EXPECT_THAT(window.Text(Viewer::kPage).toStdString(), testing::HasSubstr("Also erases."));
    // The history holds only Format so far, so there is nothing to go back to.
    EXPECT_FALSE(window.IsEnabled(Viewer::kBack));

    window.Click(Viewer::kSearch, [](twtest::Dialog& search) {
        search.Type(SearchDialog::kKeyword, "nothing");
        EXPECT_FALSE(search.IsEnabled(ui::Outcome::Ok));
        search.Type(SearchDialog::kKeyword, "ERAS");
        // Erase has the word in its title and comes first, although Format, which has it only in
        // its text, stands earlier in the book.
        EXPECT_THAT(search.Items(SearchDialog::kTopics), ElementsAre("Erase", "Format"));
        search.Ok();
    });
    // No topic has context 999, so the viewer falls back to the contents page.
    user.Do([&] { viewer.Show({.command = HelpCommand::Context, .context = 999}); });
    EXPECT_EQ(viewer.CurrentTopic()->Name(), "HELP_Contents");
    // The history is Format, Erase, Contents at this point, and Back drops the last.
    window.Click(Viewer::kBack);
    EXPECT_EQ(viewer.CurrentTopic()->title, "Erase");
}

TEST(HelpFiles, HaveATopicForEveryContextThatAProgramAsksFor)
{
    const std::pair<const char*, std::vector<std::uint32_t>> files[] = {
        {"UNITDESK.HLP", {20,  40,  90,  100, 110, 130, 140, 150, 160, 170, 190, 200, 210, 220, 230,
                          240, 250, 260, 270, 280, 290, 300, 350, 360, 361, 368, 369, 370, 371, 372}},
        {"TARNWELL.HLP",
         {250, 430, 1520, 1600, 1610, 1620, 1630, 1640, 1650, 1660, 1670, 1680, 1690, 1750, 1760, 1800}},
        // The messages in the demo's job logs.
        {"TARNWELL.HLP", {10007, 10015, 10021, 10034, 10052, 10068, 11012, 11030, 11044, 26047}},
        {"TWSNAPIN.HLP", {157, 221}},
    };
    for (const auto& [file, contexts] : files) {
        // A missing file makes value() throw, which fails the test.
        const HelpBook book = HelpBook::Load(file).value();
        for (const std::uint32_t context : contexts)
            EXPECT_TRUE(book.Find(context)) << file << ' ' << context;
    }
}

TEST(HelpFiles, EveryContextIsUniqueAndEveryLinkLeadsToATopic)
{
    static const QRegularExpression link(R"(\]\(([^)]*)\))");
    for (const auto& file : std::filesystem::directory_iterator(base::DataDirectory() / "help")) {
        const HelpBook book = HelpBook::Load(file.path().string()).value();
        for (const Topic& topic : book.Topics()) {
            SCOPED_TRACE((book.Title() + ": " + topic.title).toStdString());
            // Find returns the first topic with a number, so a number used twice yields a
            // different pointer for the later topic.
            for (const std::uint32_t context : topic.contexts)
                EXPECT_EQ(book.Find(context), &topic);
            // A target that is not a number turns into 0 and fails unless some topic has that
            // context.
            for (const auto& match : link.globalMatch(topic.text))
                EXPECT_TRUE(book.Find(match.captured(1).toUInt())) << match.captured(1).toStdString();
        }
    }
}

} // namespace
