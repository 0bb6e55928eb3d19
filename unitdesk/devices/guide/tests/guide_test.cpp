/*
 * Walks the guide as an operator would, by clicks and keys on the page that Current() gives, and
 * checks the path, the links back and the position. The fixture loads the resource library before
 * it shows anything, and registers a frame as the main window, from whose size the first page
 * takes its place.
 */
#include "platform/ui/application.h"
#include "testing/operator/operator_test.h"
#include "unitdesk/devices/guide/guide_page.h"

using testing::ElementsAreArray;

namespace unitdesk {
namespace {

class PictureGuide : public twtest::OperatorTest {
protected:
    PictureGuide()
    {
        EXPECT_TRUE(LoadResLibrary());
        frame.resize(800, 600);
        ui::SetMainWindow(user.Show(&frame).Widget());
    }
    ~PictureGuide() override { FreeResLibrary(); }

    void Open(int topic)
    {
        user.Do([&] { CGuidePage::OpenGuide(std::nullopt, topic, nullptr); });
    }
    static twtest::Window Page() { return twtest::Window(CGuidePage::Current()); }

    QWidget frame;
};

TEST_F(PictureGuide, EveryWayLeadsThroughItsPagesAndBack)
{
    const struct {
        int topic, branch;
        std::vector<int> pages;
    } ways[] = {{0, 0, {324, 325, 326, 329, 379}},      {1, 0, {324, 332, 333, 335, 380}},
                {2, 0, {324, 381, 383, 385, 386, 387}}, {2, 1, {324, 381, 383, 388, 389, 390}},
                {3, 0, {324, 382, 384, 391, 392, 393}}, {3, 1, {324, 382, 384, 394, 395, 396}}};
    for (const auto& [topic, branch, pages] : ways) {
        Open(topic);
        const QPoint place = Page().Widget()->pos();
        std::vector<int> seen;
        // Next on the last page closes the guide, which makes Current() null and ends the loop.
        for (; CGuidePage::Current(); Page().Click(CGuidePage::kNext)) {
            const GuidePageInfo& info = FindGuidePage(Page().TemplateId());
            EXPECT_EQ(info.back, seen.empty() ? kCloseGuide : seen.back());
            EXPECT_EQ(Page().Widget()->pos(), place);
            seen.push_back(info.page);
            // Only a fork has two choices; the first page has four, and Open has already checked
            // its topic.
            if (info.next.size() == 2)
                Page().Click(CGuidePage::kFirstBranch + branch);
        }
        EXPECT_THAT(seen, ElementsAreArray(pages));
    }
}

TEST_F(PictureGuide, EnterReturnsToTheTopicAndEscapeCloses)
{
    Open(2);
    EXPECT_EQ(Page().Widget()->pos(), frame.mapToGlobal(QPoint(420, 360)));
    // Next leads to page 381, whose topic is 2, so Return brings back the first page with that
    // choice checked.
    Page().Click(CGuidePage::kNext);
    Page().Press(Qt::Key_Return);
    EXPECT_TRUE(Page().IsChecked(CGuidePage::kFirstTopic + 2));
    Page().Press(Qt::Key_Escape);
    EXPECT_EQ(CGuidePage::Current(), nullptr);
    EXPECT_TRUE(frame.findChildren<QDialog*>().isEmpty());
}

} // namespace
} // namespace unitdesk
