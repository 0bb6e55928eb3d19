/*
 * Runs property sheets as an operator would, to check page changes, buttons, keys, shading and the
 * exact layout. The Sheets tests share three TestPages that write their steps to a log, which
 * shows which pages were initialised, accepted or cancelled. The SheetLayout tests use pages of
 * fixed size and work the expected rectangles out again from dialog units, so that they hold for
 * any font. Popups run inside user.Do, with a responder that has to close them; child sheets are
 * shown inside the owner widget.
 */
#include "twstatus/controls/sheet/prop_sheet.h"

#include "platform/ui/application.h"
#include "platform/ui/commands.h"
#include "platform/ui/layout.h"
#include "testing/operator/operator_test.h"
#include "twstatus/controls/sheet/shaded.h"

namespace twstatus {
namespace {

using testing::ElementsAre;
using twtest::Dialog;

constexpr int kName = 11;
constexpr int kServer = 12;
constexpr int kTabs = ui::PropertySheet::kTabRow;

/// Logs its steps, and cannot be left while its name is empty.
class TestPage : public C_PropertyPage {
public:
    TestPage(int id, const QString& caption, QStringList& log) : C_PropertyPage(id, caption), log_(log)
    {
        ui::SetLayout(this, ui::Column{ui::Form{"&Name:", name_, "Server:", server_}, ui::Stretch{}});
        server_->setReadOnly(true);
    }

private:
    void OnInitDialog() override
    {
        // The base goes first, as it shades the fields and clears the page font.
        C_PropertyPage::OnInitDialog();
        name_->setText("WEEKLY");
        log_ << "init " + windowTitle();
    }
    // Only the Messages page enables Apply. The others grey it each time they become active.
    void OnSetActive() override { ui::Send(Sheet(), WM_SHEETENABLEAPPLY{.enable = windowTitle() == "Messages"}); }
    // An empty name brings up the message box, and the page stays.
    bool OnKillActive() override { return !name_->text().isEmpty() || Reject("Enter a name.", name_); }
    void OnOK() override { log_ << "ok " + windowTitle(); }
    void OnCancel() override { log_ << "cancel " + windowTitle(); }

    QStringList& log_;
    QLineEdit* name_ = ui::Control<QLineEdit>(kName);
    QLineEdit* server_ = ui::Control<QLineEdit>(kServer, "FS1");
};

class Sheets : public twtest::OperatorTest {
protected:
    Sheets()
    {
        for (int id = 5002; const char* caption : {"Job", "Messages", "Sessions"})
            sheet.AddPage(std::make_unique<TestPage>(id++, caption, log));
    }

    ui::Outcome Run(const twtest::Responder& responder)
    {
        ui::Outcome outcome{};
        user.Do([&] { outcome = sheet.DoModal(); }, responder);
        return outcome;
    }

    // The order of these members matters. The sheet goes first, while the log that its pages refer
    // to still exists, and before the owner, which as its parent would otherwise delete it.
    QStringList log;
    QWidget owner;
    CModlessChildPropSheet sheet{"Session Information", &owner};
};

TEST_F(Sheets, PagesInitialiseWhenFirstShownAndCanRefuseToBeLeft)
{
    const auto outcome = Run([&](Dialog& dialog) {
        // The tab row has the focus at first, not a field of the page.
        EXPECT_TRUE(dialog.HasFocus(kTabs));
        dialog.Type(kName, "");
        dialog.Choose(kTabs, "Messages", twtest::Box("Enter a name."));
        EXPECT_EQ(sheet.GetActiveTab(), 0);
        // OK asks the active page as well, so the refusal keeps the sheet open.
        dialog.Ok(twtest::Box("Enter a name."));
        dialog.Type(kName, "DAILY");
        dialog.Choose(kTabs, "Messages");
        dialog.Choose(kTabs, "Job");
        // Coming back does not initialise the page again, or the name would be "WEEKLY".
        EXPECT_EQ(dialog.Text(kName), "DAILY");
        dialog.Press(Qt::Key_Return);
    });
    EXPECT_EQ(outcome, ui::Outcome::Ok);
    // Messages was initialised too, but only the page that is active at the end is told of OK.
    EXPECT_THAT(log, ElementsAre("init Job", "init Messages", "ok Job"));
    EXPECT_FALSE(sheet.Page(2)->IsInitialised());
}

TEST_F(Sheets, OpensOnTheChosenPageWithTheStandardButtonsAndShadedFields)
{
    sheet.SetActivePage(2);
    Run([](Dialog& dialog) {
        EXPECT_THAT(dialog.Texts(), testing::IsSupersetOf({"OK", "Cancel", "Apply", "Help"}));
        const auto base = [&](int id) { return dialog.Get(id)->palette().base().color(); };
        EXPECT_EQ(base(kServer), ui::kLightGrey);
        EXPECT_EQ(base(kName), Qt::white);
        // The shading follows the read-only state while the sheet runs and is not fixed at the
        // start.
        dialog.Get<QLineEdit>(kServer)->setReadOnly(false);
        EXPECT_EQ(base(kServer), Qt::white);
        // From the tab row, Tab visits the two fields and then OK (1) and Cancel (2).
        for (const int next : {kName, kServer, 1, 2}) {
            dialog.Press(Qt::Key_Tab);
            EXPECT_TRUE(dialog.HasFocus(next)) << next;
        }
        dialog.Press(Qt::Key_Escape);
    });
    EXPECT_THAT(log, ElementsAre("init Sessions", "cancel Sessions"));
}

TEST_F(Sheets, KeysTurnThePagesUnlessOneRefuses)
{
    Run([&](Dialog& dialog) {
        dialog.Type(kName, "");
        dialog.Press(Qt::CTRL | Qt::Key_Tab, twtest::Box("Enter a name."));
        dialog.Type(kName, "DAILY");
        // The steps run on from each other, starting at page 0, and wrap at both ends: back from 0
        // to 2, on from 2 to 0, on to 1 and back to 0. Pages 1 and 2 can be left because their
        // initialisation fills in a name.
        const std::pair<QKeyCombination, int> steps[] = {{Qt::CTRL | Qt::Key_PageUp, 2},
                                                         {Qt::CTRL | Qt::Key_Tab, 0},
                                                         {Qt::CTRL | Qt::Key_PageDown, 1},
                                                         {Qt::CTRL | Qt::SHIFT | Qt::Key_Tab, 0}};
        for (const auto& [key, page] : steps) {
            dialog.Press(key);
            EXPECT_EQ(sheet.GetActiveTab(), page);
        }
        dialog.Ok();
    });
}

TEST_F(Sheets, OwnButtonsReachTheOwnerAndTheMainWindow)
{
    int printed = 0;
    std::vector<std::uint32_t> topics;
    // Help goes to the main window and Apply to the sheet's owner. Here one widget plays both
    // parts.
    ui::SetMainWindow(&owner);
    ui::Bind(&owner, SheetCommand::Apply, {.run = [&] { ++printed; }});
    ui::Handle<ui::WM_COMMANDHELP>(&owner, [&](const auto& request) { return topics.emplace_back(request.context); });
    // Three slots remain: OK as it was, then the two set below. The slot with index 3 lies beyond
    // the count, so its Cancel is ignored and the sheet has no such button.
    sheet.SetButtonCount(3);
    sheet.SetSheetButton(1, SheetCommand::Apply, "Print\n100", false);
    sheet.SetSheetButton(2, SheetCommand::Help, "Help", true);
    sheet.SetSheetButton(3, SheetCommand::Cancel, "Beyond the count", true);
    Run([&](Dialog& dialog) {
        EXPECT_EQ(ui::FindControl(&sheet, SheetCommand::Cancel), nullptr);
        EXPECT_EQ(dialog.Text(SheetCommand::Apply), "Print");
        // 100 units against the standard 50 make twice the width. The tolerance of one pixel is
        // for rounding.
        EXPECT_NEAR(dialog.Get(SheetCommand::Apply)->width(), 2 * dialog.Get(SheetCommand::Ok)->width(), 1);
        EXPECT_FALSE(dialog.IsEnabled(SheetCommand::Apply));
        // This page enables the button on becoming active, and without that the click would do
        // nothing.
        dialog.Choose(kTabs, "Messages");
        dialog.Click(SheetCommand::Apply);
        // No topic is set yet, so this click sends nothing and only 1750 is recorded.
        dialog.Click(SheetCommand::Help);
        sheet.SetHelpContext(1750);
        dialog.Click(SheetCommand::Help);
        dialog.Ok();
    });
    EXPECT_EQ(printed, 1);
    EXPECT_THAT(topics, ElementsAre(1750u));
}

TEST_F(Sheets, AChildSheetHasNoButtonsFollowsItsHolderAndCannotBeDismissed)
{
    owner.resize(300, 200);
    ASSERT_TRUE(sheet.CreateChildSheet(&owner));
    twtest::Window holder = user.Show(&owner);
    // The sheet does not watch its holder, so the holder's size has to be passed on.
    user.Do([&] { sheet.ResizeSheet(owner.size()); });
    const int margin = sheet.DialogUnits({4, 4}).width();
    // Inside the sheet's border.
    EXPECT_EQ(holder.Get(kTabs)->pos().x(), 1 + margin);
    // The tab row is three pixels wider than the page, which gets 300 - 6 - 2 * margin.
    EXPECT_EQ(holder.Get(kTabs)->width(), 300 - 3 - 2 * margin);
    EXPECT_EQ(ui::FindControl(&sheet, SheetCommand::Ok), nullptr);

    sheet.SetActivePageFocus(1);
    holder.Press(Qt::Key_Escape);
    EXPECT_TRUE(holder.IsVisible(CModlessChildPropSheet::kChildId));
    // No "cancel" entry: Escape did not reach the pages.
    EXPECT_THAT(log, ElementsAre("init Job", "init Messages"));
}

/// As large as its template makes it.
class SizedPage : public C_PropertyPage {
public:
    // The sheet takes a page's minimum size into account when it looks for the largest page.
    SizedPage(QSize size, const QString& caption) : C_PropertyPage(5010, caption) { setMinimumSize(size); }
};

/// A sheet's parts where they lie in it.
class SheetLayout : public twtest::OperatorTest {
protected:
    /// Pixels for the dialog units of a measure, and the height of the tab row.
    struct Measures {
        int marginX, marginY, buttonWidth, buttonHeight, gap, tabHeight;
    };

    // The units are written out as numbers here, so a changed measure in the sheet makes the tests
    // fail instead of moving the expectations along.
    static Measures MeasuresOf(const CModlessChildPropSheet& sheet)
    {
        const QSize margins = sheet.DialogUnits({4, 4});
        const QSize button = sheet.DialogUnits({50, 14});
        return {margins.width(),
                margins.height(),
                button.width(),
                button.height(),
                sheet.DialogUnits({4, 0}).width(),
                ui::FindControl(&sheet, kTabs)->sizeHint().height()};
    }

    static QRect Where(const QWidget* part, const QWidget* sheet)
    {
        // A page lies inside the page stack, so its own geometry would be relative to the stack
        // and not to the sheet.
        return {part->mapTo(sheet, QPoint()), part->size()};
    }

    QWidget owner;
};

TEST_F(SheetLayout, APopupIsLaidOutAroundItsLargestPageWithItsButtonsRightAligned)
{
    constexpr int kApply = ui::Id(SheetCommand::Apply);
    const struct {
        std::vector<QSize> pages;
        QString applyCaption; ///< empty for the standard one
        int applyUnits;
    } cases[] = {
        {{{440, 120}}, {}, 50},
        {{{480, 160}, {420, 210}}, "Word\n60", 60},
        {{{400, 90}, {500, 140}, {380, 60}}, "Wide\n80", 80},
    };
    for (const auto& [pages, applyCaption, applyUnits] : cases) {
        CModlessChildPropSheet sheet("Sizes", &owner);
        QSize page(0, 0);
        for (const QSize& size : pages) {
            sheet.AddPage(std::make_unique<SizedPage>(size, QString("Page %1").arg(sheet.PageCount())));
            page = page.expandedTo(size);
        }
        // Index 2 is the place of Apply in the standard set of OK, Cancel, Apply and Help.
        if (!applyCaption.isEmpty())
            sheet.SetSheetButton(2, SheetCommand::Apply, applyCaption, true);
        user.Do([&] { sheet.DoModal(); },
                [&](Dialog& dialog) {
                    const Measures m = MeasuresOf(sheet);
                    const int width = page.width() + 2 * m.marginX + 3;
                    const int height = m.tabHeight + page.height() + 2 * (m.marginY + 2) + m.buttonHeight + m.marginY;
                    EXPECT_EQ(sheet.size(), QSize(width, height));
                    EXPECT_EQ(dialog.Get(kTabs)->geometry(),
                              QRect(m.marginX, m.marginY, width - 2 * m.marginX, m.tabHeight));
                    EXPECT_EQ(Where(sheet.ActivePage(), &sheet),
                              QRect(m.marginX + 1, m.marginY + m.tabHeight, width - 2 * m.marginX - 3, page.height()));

                    const int applyWidth = sheet.DialogUnits({applyUnits, 0}).width();
                    // Four buttons, of which only Apply may differ in width, have three gaps
                    // between them.
                    const int total = 3 * m.buttonWidth + applyWidth + 3 * m.gap;
                    // Starting from the right margin less the whole row, the loop goes left to
                    // right, so the last button must end at the margin.
                    int x = width - m.marginX - total;
                    for (const int id : {1, 2, kApply, 0xE145}) {
                        const int buttonWidth = id == kApply ? applyWidth : m.buttonWidth;
                        EXPECT_EQ(dialog.Get(id)->geometry(),
                                  QRect(x, height - m.buttonHeight - m.marginY, buttonWidth, m.buttonHeight))
                            << id << " " << pages.size();
                        x += buttonWidth + m.gap;
                    }
                    if (!applyCaption.isEmpty()) {
                        // The line with the width must not show on the button.
                        EXPECT_EQ(dialog.Text(kApply), applyCaption.section('\n', 0, 0));
                    }
                    dialog.Ok();
                });
    }
}

TEST_F(SheetLayout, AChildGivesItsPageWhatTheHoldersSizeLeavesBelowTheTabs)
{
    CModlessChildPropSheet sheet(&owner);
    sheet.AddPage(std::make_unique<SizedPage>(QSize(200, 100), "Servers"));
    owner.resize(500, 400);
    ASSERT_TRUE(sheet.CreateChildSheet(&owner));
    user.Show(&owner);
    const Measures m = MeasuresOf(sheet);
    // A second, larger size shows that the page grows with its holder and does not keep the first
    // layout.
    for (const QSize holder : {QSize(300, 200), QSize(420, 260)}) {
        user.Do([&] { sheet.LayoutChildSheet({QPoint(), holder}); });
        const int tabWidth = holder.width() - 6 - 2 * m.marginX;
        const int pageHeight = holder.height() - (m.tabHeight + 2 * m.marginY + 3);
        // For the holder of 300 x 200 the sheet comes to 299 x 203 with its border, and for 420 x
        // 260 to 419 x 263.
        const int width = tabWidth + 2 * m.marginX + 3;
        const int height = m.tabHeight + pageHeight + 2 * (m.marginY + 2);
        // Its border of one pixel lies around the area that the measures fill.
        EXPECT_EQ(sheet.geometry(), QRect(0, 0, width + 2, height + 2));
        EXPECT_EQ(ui::FindControl(&sheet, kTabs)->geometry(),
                  QRect(1 + m.marginX, 1 + m.marginY, width - 2 * m.marginX, m.tabHeight));
        // One pixel for the border and one for the page's own offset beside the tab row.
        EXPECT_EQ(Where(sheet.ActivePage(), &sheet),
                  QRect(1 + m.marginX + 1, 1 + m.marginY + m.tabHeight, tabWidth, pageHeight));
    }
    // Resized itself, it lays out what lies inside its border: 328 x 218 here.
    user.Do([&] { sheet.resize(330, 220); });
    // The result is 327 x 221. It differs from the 330 x 220 asked for, yet causes no further
    // layout, because it is the size that the sheet gave itself.
    EXPECT_EQ(sheet.size(), QSize(328 - 3 + 2, 218 + 1 + 2));
}

} // namespace
} // namespace twstatus
