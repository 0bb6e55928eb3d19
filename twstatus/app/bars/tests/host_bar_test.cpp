/*
 * Drives a host bar in a shown frame and checks its lists, its current server, its cursor messages
 * and its drawing. The fixture plays the bar's owner: each choice in the server combo calls
 * `OnServerSelected`, and the answer is kept in `changes`, with "-" for an empty one. ZED and MID
 * are logged in from the start, while ALPHA, which stands in a tree, is left for a test to log in
 * as it needs.
 */
#include "platform/netware/connections.h"
#include "twsnapin/util/product_ini.h"
#include "twstatus/app/bars/host_bar.h"
#include "twstatus/testing/twstatus_test.h"

namespace twstatus {
namespace {

using testing::ElementsAre;

class HostBar : public TwstatusTest {
protected:
    HostBar()
    {
        // The frame takes ownership of the bar, hence the plain `new` below. `frame` is declared
        // before `bar`, whose initialiser uses its commands.
        frame.addToolBar(bar);
        frame.resize(880, 240);
        bar->SetSizes({36, 32}, {24, 24});
        bar->SetBitmap(Twres().Bitmap(Bitmap::JS_QABAR));
        ui::OnChoice(&bar->ServerCombo(), [this] { changes.push_back(bar->OnServerSelected().value_or("-")); });
    }

    /// The first column that differs between two drawings of an item.
    static int FirstDifference(const PictureCombo& combo, int one, int other)
    {
        const auto draw = [&](int index) {
            QImage image(200, 32, QImage::Format_RGB32);
            QPainter painter(&image);
            combo.DrawItem(painter, index, image.rect(), PictureCombo::Place::List, false);
            return image;
        };
        const QImage a = draw(one), b = draw(other);
        int x = 0;
        // Identical drawings run through to the image's width, so 200 means no difference.
        while (x < a.width() && a.copy(x, 0, 1, 32) == b.copy(x, 0, 1, 32))
            ++x;
        return x;
    }

    const site::Server zed = AddProductServer("ZED").LogIn();
    const site::Server alpha = site::AddTree("DEMO").AddServer("ALPHA").InstallProduct().RunEngine();
    const site::Server mid = AddProductServer("MID").LogIn();
    struct Frame : ui::MdiFrame {
        void ShowPrompt(int) override {}
        void ShowHelp(std::uint32_t) override {}
    } frame;
    CJSHostBar* bar = new CJSHostBar(frame.Commands());
    std::vector<std::string> changes;
};

TEST_F(HostBar, ListsTheLoginsByVersionAndMakesTheChosenOneCurrent)
{
    alpha.LogIn();
    // There is no login to this server, so the refill below must leave it out.
    AddProductServer("OUT");
    bar->CreateServerCombo("ZED");
    twtest::Window window = user.Show(&frame);
    EXPECT_THAT(window.Items(476), ElementsAre("ZED"));

    // Refilling moves the combo's index by itself. `OnServerSelected` has to stay empty meanwhile,
    // or listing the servers would switch between them.
    const auto refilling = QObject::connect(&bar->ServerCombo(), &QComboBox::currentIndexChanged,
                                            [this] { EXPECT_FALSE(bar->OnServerSelected()); });
    bar->RefreshServerCombo();
    QObject::disconnect(refilling);
    // ALPHA is first by name but last in the list, since picture number 2 sorts after the 1 of the
    // others.
    EXPECT_THAT(window.Items(476), ElementsAre("MID", "ZED", "ALPHA"));
    EXPECT_EQ(bar->GetSelectedServer(), "ZED");

    // ZED is current already, so this choice yields the "-".
    window.Choose(476, "ZED");
    window.Choose(476, "ALPHA");
    EXPECT_THAT(changes, ElementsAre("-", "ALPHA"));
    EXPECT_EQ(bar->SelectionIndex(), 2);
    EXPECT_EQ(*nw::GetCurrentConnection(), alpha.Connection());

    bar->SelectOrAddServer("OUT");
    EXPECT_EQ(window.Text(476), "OUT");
    // The list is now MID, OUT, ZED, ALPHA. A search from 2 begins past OUT, and one for "out"
    // fails because case counts.
    EXPECT_EQ(bar->ServerCombo().FindServerItem(-1, "OUT"), 1);
    EXPECT_EQ(bar->ServerCombo().FindServerItem(2, "OUT"), -1);
    EXPECT_EQ(bar->ServerCombo().FindServerItem(-1, "out"), -1);
}

TEST_F(HostBar, ALoginOfTheWrongKindIsReportedAndTheChoiceStands)
{
    alpha.InstallQueue().LogInThroughBindery();
    // Without a name there is no login to check, so the answer is true.
    EXPECT_TRUE(bar->CreateServerCombo(""));
    bar->RefreshServerCombo();
    // The message is only a notice: ALPHA is still passed on as the new server.
    user.Show(&frame).Choose(476, "ALPHA", Box(Text::DirectoryLoginWanted, ui::Answer::Ok, "ALPHA"));
    EXPECT_THAT(changes, ElementsAre("ALPHA"));
}

TEST_F(HostBar, ButtonsFollowTheCombosAndTheFrameHearsWhatThePointerIsOver)
{
    bar->CreateServerCombo("ZED");
    bar->CreateSecondCombo();
    bar->LoadSecondBitmap(1, "AU_S3X");
    bar->LoadSecondBitmap(2, Bitmap::AU_S4X);
    bar->AddSecondItem("Directory", 2);
    // Picture 1 puts this item ahead of "Directory", and adding selects the first item, so
    // "Bindery" is the selection.
    bar->AddSecondItem("Bindery", 1);
    EXPECT_EQ(bar->OnSecondSelected(), "Bindery");
    EXPECT_EQ(bar->OnSecondSelected(), std::nullopt);

    // Exit is the end mark and gets no slot, as the `kNoSlot` below confirms.
    bar->SetButtonIdsButLast(std::vector<ui::Id>{Command::JobStatus, Command::Manager, Command::Exit});
    EXPECT_FALSE(bar->SetButtonId(40, Command::Exit));
    // Manager is the second button, so with both combos in place the buttons begin at slot 60.
    EXPECT_EQ(bar->CommandToIndex(Command::Manager), 61);
    EXPECT_EQ(bar->CommandToIndex(Command::Exit), bar->kNoSlot);
    (new QLabel("Ready", bar))->setGeometry(600, 8, 60, 20);
    user.Show(&frame);
    EXPECT_TRUE(bar->rect().contains(bar->SecondCombo().geometry()));

    int heard = -1;
    ui::Handle<WM_HOSTBARCURSOR>(&frame, [&](const WM_HOSTBARCURSOR& cursor) { heard = cursor.id; });
    // In turn: a button, the two combos, the label, a separator and the bare bar. Neighbouring
    // cases expect different ids, and `heard` starts at -1, so a message that fails to come cannot
    // pass unnoticed.
    const std::pair<QPoint, int> cases[] = {{bar->GetItemRect(61).center(), 179},
                                            {{50, 15}, 476},
                                            {{300, 15}, 477},
                                            {{610, 15}, 6006},
                                            {{450, 15}, 0},
                                            {{870, 15}, 0xE800}};
    for (const auto& [point, id] : cases) {
        user.Do([&] { QTest::mouseMove(frame.windowHandle(), bar->mapTo(&frame, point)); });
        EXPECT_EQ(heard, id);
    }
    user.Do([&] { bar->SecondCombo().showPopup(); });
    // Both items must fit into the dropped list without scrolling.
    EXPECT_GE(bar->SecondCombo().view()->viewport()->height(), 2 * bar->SecondCombo().ItemHeight());
}

TEST_F(HostBar, TheOverrideKeysTakeTheHostCombosIconsAndBoldFont)
{
    AddProgramFile("PLAIN.INI", "[override]\r\nhostserverCBBitmap=1\r\nhostserverCBFont=1\r\n");
    // Must come before `plain` is built, because the constructor reads the keys. The bar's own
    // host combo was built with the fixture and keeps its icons and bold font.
    twnet::NWSETTWFILEINI(ProgramDirectory() + "\\PLAIN.INI");
    CJSStockHostCombo plain;
    CJSHostCombo& usual = bar->HostCombo();
    for (PictureCombo* combo : std::initializer_list<PictureCombo*>{&usual, &plain}) {
        combo->AddServerItem(1, "");
        combo->AddServerItem(1, "MID");
        combo->AddServerItem(2, "MID");
    }
    // Items 0 and 1 differ in their text alone, so the first difference shows where text begins: 2
    // + 2 + 2 + 32 = 38 with icons, 6 without.
    EXPECT_NEAR(FirstDifference(usual, 0, 1), 38, 2);
    EXPECT_NEAR(FirstDifference(plain, 0, 1), 6, 2);
    // Items 1 and 2 share a name and differ in their icon, which ends at column 4 + 32 = 36.
    // Without icons nothing differs.
    EXPECT_LT(FirstDifference(usual, 1, 2), 36);
    EXPECT_EQ(FirstDifference(plain, 1, 2), 200);
    EXPECT_TRUE(usual.font().bold());
    EXPECT_FALSE(plain.font().bold());

    EXPECT_EQ(usual.SelectServerItem(2, "MID"), 2);
    // The search starts past the last item, fails, and leaves item 2 selected.
    EXPECT_EQ(usual.SelectServerItem(3, "MID"), -1);
    EXPECT_EQ(usual.currentIndex(), 2);

    CJSSmallServerCombo small;
    // Slots run from 1 to 9, so both neighbours of that range are refused.
    EXPECT_FALSE(small.LoadItemBitmap(0, Bitmap::AU_S3X));
    EXPECT_FALSE(small.LoadItemBitmap(10, Bitmap::AU_S3X));
    small.CreateCombo({220, 80, 200, 200}, &frame, 2);
    EXPECT_EQ(small.ItemHeight(), 16);
    small.AddServerByVersion("ZED");
    usual.CreateCombo({10, 80, 200, 200}, &frame, 1);
    user.Show(&frame);
    // The combo is a member of the bar, but `CreateCombo` made it a child of the frame, which
    // would delete it as such when destroyed.
    usual.setParent(nullptr);
}

} // namespace
} // namespace twstatus
