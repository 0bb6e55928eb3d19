/*
 * Checks how message lines are cut and coloured, how the list box shows and scrolls them, and how
 * the table of system colours is shared and derived. The list tests put a CColorListBox with
 * control id 5251 into a host widget, fill and show it, then look at rows, scroll range or painted
 * pixels. The colour table and the application's palette outlive a test, so the one that changes
 * them ends by freeing the table and restoring the palette.
 */
#include "platform/ui/layout.h"
#include "testing/operator/operator_test.h"
#include "twstatus/controls/lists/color_list_box.h"
#include "twstatus/controls/lists/sys_colors.h"

namespace twstatus {
namespace {

using Colors = twtest::OperatorTest;

TEST_F(Colors, CodedLinesLoseSevenCharactersAndGainAColour)
{
    // Seven characters go, whatever they are. In "E12345: Long" the seventh is the colon, so the
    // space stays, and "E1234" has nothing left. A small letter, a non-digit among the first four
    // or too few digits leaves the line whole and uncoloured.
    const struct {
        const char* line;
        const char* shown;
        std::optional<QColor> colour;
    } cases[] = {
        {"E0007: Tape full", "Tape full", Qt::red},
        {"W0000: Skipped", "Skipped", Qt::magenta},
        {"E12345: Long", " Long", Qt::red},
        {"E1234", "", Qt::red},
        {"e0007: x", "e0007: x", {}},
        {"E00-5: x", "E00-5: x", {}},
        {"E123", "E123", {}},
    };
    for (const auto& [line, shown, colour] : cases) {
        EXPECT_EQ(ParseMessageLine(line).text, shown);
        EXPECT_EQ(ParseMessageLine(line).colour, colour) << line;
    }
}

TEST_F(Colors, TheListShowsAFileAndScrollsAsFarAsItHasDrawn)
{
    const QTemporaryDir folder;
    const base::HostPath path = folder.filePath("messages").toStdString();
    QWidget host;
    CColorListBox list;
    list.CreateColorListBox(&host, 5251);
    // There is no such file yet, so this call adds no row.
    AddFileLinesToList(path, list);
    ASSERT_TRUE(base::SaveFile(path, "Starting\r\nE0007: Tape full\nW0001: Skipped\n" + std::string(40, '\n') +
                                         std::string(700, 'x')));
    AddFileLinesToList(path, list);
    // Three lines of text, 40 empty ones and the 700 x's cut into 299, 299 and 102 make 46 rows.
    ASSERT_EQ(list.GetCount(), 46);
    EXPECT_EQ(list.GetText(0), "Starting");
    EXPECT_EQ(list.GetText(44).size(), 299);
    EXPECT_EQ(list.GetText(45).size(), 102);

    ui::SetLayout(&host, ui::Column{&list});
    twtest::Window window = user.Show(&host);
    // The long rows are below the visible part and not yet drawn. Choosing the last one brings it
    // into view, and only then does the range grow.
    EXPECT_EQ(list.horizontalScrollBar()->maximum(), 0);
    window.Choose(5251, QString(102, u'x'));
    EXPECT_GT(list.horizontalScrollBar()->maximum(), 0);
    QString opened;
    ui::Handle<WM_LISTCOMMAND>(&host, [&](const WM_LISTCOMMAND& message) {
        if (message.code == LBN_DBLCLK)
            opened = list.GetText(list.GetCurSel());
    });
    window.DoubleClick(5251, "Starting");
    EXPECT_EQ(opened, "Starting");
}

TEST_F(Colors, ASelectedColouredLineHasAPaleGroundInsideItsHighlight)
{
    QWidget host;
    CColorListBox list;
    list.CreateColorListBox(&host, 5251);
    // Without their seven characters the coded rows also start with four spaces, so a sample at x
    // = 4 meets ground and no letter.
    for (const char* line : {"    Starting", "E0007:     Tape full", "W0001:     Skipped"})
        list.AddString(line);
    list.selectAll();
    ui::SetLayout(&host, ui::Column{&list});
    user.Show(&host);

    const QImage picture = list.viewport()->grab().toImage();
    const auto ground = [&](int x, int row) { return picture.pixelColor(x, row * SystemFontHeight() + 8); };
    const QColor highlight = list.palette().highlight().color();
    EXPECT_EQ(ground(4, 0), highlight);
    for (const int row : {1, 2}) {
        EXPECT_GT(ground(4, row).lightness(), 220);
        EXPECT_EQ(ground(picture.width() - 4, row), highlight);
    }
}

TEST_F(Colors, OnlyTheFirstUserOrARefreshReadsTheSystemsColours)
{
    const QPalette usual = QApplication::palette();
    ReleaseSysColors(); // one too many
    EXPECT_TRUE(AcquireSysColors());
    QApplication::setPalette(QPalette(Qt::green));
    // The second user finds the table filled, so the green palette goes unread until the refresh.
    EXPECT_TRUE(AcquireSysColors());
    EXPECT_EQ(CurrentSysColors(), ReadSysColors(usual));
    ReleaseSysColors();
    EXPECT_TRUE(RefreshSysColors());
    EXPECT_EQ(CurrentSysColors()[ButtonFace], qRgb(0, 255, 0));
    // One user is still counted here, and freeing drops the table all the same.
    FreeSysColors();
    EXPECT_FALSE(RefreshSysColors());
    QApplication::setPalette(usual);
}

TEST_F(Colors, GreyTextStandsOutAndPoorScreensGetNo3D)
{
    const QColor grey(128, 128, 128);
    const auto greyText = [](QColor text, QColor face) {
        QPalette palette(face);
        palette.setColor(QPalette::Disabled, QPalette::Text, text);
        return QColor(ReadSysColors(palette)[GreyText]);
    };
    EXPECT_EQ(greyText(Qt::black, Qt::white), grey);
    EXPECT_EQ(greyText(Qt::white, Qt::white), grey);
    // Grey on a grey face would vanish, so this case expects black.
    EXPECT_EQ(greyText(Qt::black, grey), Qt::black);
    EXPECT_FALSE(ScreenShows3D(8, {640, 350}));
    EXPECT_FALSE(ScreenShows3D(1, {640, 480}));
}

} // namespace
} // namespace twstatus
