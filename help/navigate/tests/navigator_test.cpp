/*
 * Drives the navigator's window and a real help viewer as an operator would, and checks that
 * outline, history and viewer stay in step. The fixture links the two through a listener that
 * hands requests to the viewer. The tests click entries or press keys, then read the selection,
 * the Back button or the viewer's state.
 */
#include "help/navigate/main_form.h"
#include "standins/programs/helpview/viewer.h"
#include "testing/operator/operator_test.h"

using namespace navigate;

namespace {

/// The navigator beside the real viewer, talking over their sockets.
class Navigator : public twtest::OperatorTest {
protected:
    Navigator()
    {
        desktop::InterceptHelp(nullptr);
        EXPECT_TRUE(form.FormCreate(base::ProgramDirectory()));
        user.Show(&form);
    }

    QTreeWidget* Outline() const { return window.Get<QTreeWidget>(TForm1::kOutline); }
    QString Selected() const { return window.Text(TForm1::kOutline); }

    void Click(const QString& entry)
    {
        // An entry that is not found gives null here. The ASSERT then leaves only this helper, and
        // the test goes on with a failure noted.
        QTreeWidgetItem* item = Outline()->findItems(entry, Qt::MatchRecursive).value(0);
        ASSERT_TRUE(item);
        Outline()->scrollToItem(item);
        user.Do([&] { twtest::ClickAt(Outline()->viewport(), Outline()->visualItemRect(item).center()); });
    }

    // The listener's call uses the viewer, so the viewer is declared first and destroyed after it.
    helpview::Viewer viewer{"TARNWELL.HLP", helpview::HelpBook::Load("TARNWELL.HLP").value()};
    std::unique_ptr<desktop::Listener> listener =
        desktop::ListenForHelp("TARNWELL.HLP", [this](const auto& request) { viewer.Show(request); });
    TForm1 form;
    twtest::Window window{&form};
};

TEST_F(Navigator, LeadsTheViewerAndGoesBack)
{
    Click(Outline()->topLevelItem(0)->text(0));
    EXPECT_FALSE(viewer.isVisible());
    Click("Getting Started");
    Click("Backup Manager");
    EXPECT_EQ(viewer.CurrentTopic()->contexts[0], 40u);

    window.Press(Qt::Key_B);
    EXPECT_EQ(viewer.CurrentTopic()->contexts[0], 400u);
    EXPECT_EQ(Selected(), "Getting Started");
    EXPECT_FALSE(window.IsEnabled(TForm1::kBackButton));

    window.Click(TForm1::kExitButton);
    EXPECT_FALSE(viewer.isVisible());
}

TEST_F(Navigator, AClickOnTheSelectedEntryBringsAClosedViewerBack)
{
    Click("Getting Started");
    user.Do([&] { viewer.close(); });
    // The selection does not change on this click, yet the topic must be shown again, without a
    // second history entry.
    Click("Getting Started");
    EXPECT_TRUE(viewer.isVisible());
    EXPECT_FALSE(window.IsEnabled(TForm1::kBackButton));
}

TEST_F(Navigator, ReportsThatLagBehindAddNothingToTheHistory)
{
    // Held requests put the navigator two topics ahead of the viewer. On replay the viewer shows
    // Getting Started while Backup Manager is selected; a report of it taken for a new topic would
    // lengthen the history.
    std::vector<desktop::HelpRequest> waiting;
    desktop::InterceptHelp([&](const auto& request) { waiting.push_back(request); });
    Click("Getting Started");
    Click("Backup Manager");
    desktop::InterceptHelp(nullptr);
    for (const auto& request : waiting)
        user.Do([&] { viewer.Show(request); });

    window.Click(TForm1::kBackButton);
    EXPECT_EQ(Selected(), "Getting Started");
    EXPECT_FALSE(window.IsEnabled(TForm1::kBackButton));
}

TEST_F(Navigator, FollowsTheViewer)
{
    Click("Getting Started");
    auto* page = twtest::Window(&viewer).Get<QTextBrowser>(helpview::Viewer::kPage);
    user.Do([&] { emit page->anchorClicked(QUrl("1610")); });
    EXPECT_EQ(Selected(), "Job Information");
    EXPECT_TRUE(window.IsEnabled(TForm1::kBackButton));

    // Contents clears the selection but keeps the history, so Back returns to the topic last on
    // view, not the one before it.
    window.Click(TForm1::kContentsButton);
    EXPECT_TRUE(Outline()->selectedItems().isEmpty());
    EXPECT_FALSE(Outline()->topLevelItem(0)->isExpanded());
    window.Click(TForm1::kBackButton);
    EXPECT_EQ(Selected(), "Job Information");
}

TEST_F(Navigator, ASecondStartClosesTheFirst)
{
    window.Press(Qt::ALT | Qt::Key_H,
                 [](twtest::Window& menu) { menu.Click("About...", [](twtest::Dialog& about) { about.Ok(); }); });
    TForm1 second;
    user.Do([&] { EXPECT_TRUE(second.FormCreate(base::ProgramDirectory())); });
    EXPECT_FALSE(window.IsOpen());
}

TEST_F(Navigator, SurvivesMissingAndShortFiles)
{
    const base::HostPath directory = base::SiteDirectory();
    user.Do([&] { EXPECT_FALSE(TForm1().FormCreate(directory)); }, twtest::Box("Cannot find the file: twtext.nav"));

    // Each number is the count of entries expected. In the third file a deeply indented A has no
    // parent and still counts, with B making 2; in the fourth B follows the end mark and is left
    // out, making 1.
    const std::pair<const char*, std::size_t> files[] = {{"", 0},
                                                         {"T\n[CONTENTS START]", 0},
                                                         {"T\r\n[CONTENTS START]\r\n\t\t\tA\r\nB\r\n", 2},
                                                         {"T\n[CONTENTS START]\nA\n[CONTENTS END]\nB", 1}};
    for (const auto& [content, entries] : files) {
        EXPECT_EQ(ReadContents(help::TextFile(content)).size(), entries) << content;
        ASSERT_TRUE(base::SaveFile(directory / "TWTEXT.NAV", content));
        TForm1 other;
        EXPECT_TRUE(other.FormCreate(directory, TopicMap({})));
        user.Show(&other).Press(Qt::Key_Down);
    }
}

} // namespace
