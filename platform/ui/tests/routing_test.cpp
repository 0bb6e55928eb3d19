/*
 * Checks how messages and menu commands reach their handlers. One test sends and posts messages to
 * a plain QObject; the other binds one command in two MDI children of the same frame. Both collect
 * numbers in a vector, whose order shows what ran and when.
 */
#include "platform/ui/application.h"
#include "platform/ui/mdi.h"
#include "platform/ui/messages.h"
#include "testing/operator/operator_test.h"

using namespace ui;
using testing::ElementsAre;

namespace {

struct Ping : Message<0x401, int> {
    int value;
};

class Frame : public MdiFrame {
    void ShowPrompt(int) override {}
    void ShowHelp(std::uint32_t) override {}
};

using Routing = twtest::OperatorTest;

TEST_F(Routing, PostedMessagesArriveInOrderUnlessDiscarded)
{
    std::vector<int> received;
    auto receiver = std::make_unique<QObject>();
    // No handler is registered yet, so the send yields 0.
    EXPECT_EQ(Send(receiver.get(), Ping{.value = 1}), 0);
    Handle<Ping>(receiver.get(), [&](const Ping& ping) { return received.emplace_back(ping.value); });

    Post(receiver.get(), Ping{.value = 2});
    DiscardPosted<Ping>(receiver.get());
    Post(receiver.get(), Ping{.value = 3});
    // Send runs the handler at once and returns its result, so 4 arrives while the posted 3 still
    // waits for Settle. The 2 was discarded, and the 5 loses its receiver before it is delivered.
    EXPECT_EQ(Send(receiver.get(), Ping{.value = 4}), 4);
    user.Settle();
    Post(receiver.get(), Ping{.value = 5});
    receiver.reset();
    user.Settle();
    EXPECT_THAT(received, ElementsAre(4, 3));
}

TEST_F(Routing, ACommandGoesToTheActiveChildAndItsRuleRunsAgain)
{
    constexpr int kCommand = 100;
    const MenuItems childMenu = {menu::Popup("&Child", {menu::Item("&Go", kCommand, "Ctrl+G")})};
    Frame frame;
    SetMainWindow(&frame);
    twtest::Window window = user.Show(&frame);
    EXPECT_FALSE(user.CanRun(kCommand));

    std::vector<int> ran;
    bool allowed = true;
    for (const int number : {1, 2}) {
        auto* child = new MdiChild(frame);
        child->SetMenu(&childMenu);
        Bind(child, kCommand, {.run = [&, number] { ran.push_back(number); }, .enabled = [&] { return allowed; }});
        user.Do([&] { child->ActivateFrame(); });
    }
    // Child 2 was activated last and runs first; closing it hands the shortcut to child 1.
    window.Press(Qt::CTRL | Qt::Key_G);
    user.Run(FrameCommand::FileClose);
    window.Press(Qt::CTRL | Qt::Key_G);
    allowed = false;
    // Nothing is added to `ran`: `enabled` is asked again and now returns false.
    frame.Commands().Action(kCommand)->trigger();
    EXPECT_THAT(ran, ElementsAre(2, 1));

    user.Run(FrameCommand::FileClose);
    EXPECT_TRUE(frame.menuBar()->actions().isEmpty());
}

} // namespace
