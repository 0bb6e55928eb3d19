#pragma once

#include "platform/base/text.h"
#include "unitdesk/testing/server_window_test.h"

namespace unitdesk {

class DialogsTest : public ServerWindowTest {
protected:
    static void Confirm(Dialog& dialog) { dialog.Ok(); }

    /// The text of its item in a pick list.
    QString Item(const Thing& thing) const { return base::ToQString(Node(thing).Record().Name); }

    /// Lets something happen at the server, and waits until the window knows.
    void Meanwhile(const std::function<void()>& change) { user.Do(change); }

    /// Runs the command, which must send nothing.
    template <class... Then>
    void RunInVain(Command command, Then... then)
    {
        const std::vector<int> before = tapeServer.Codes();
        user.Run(command, then...);
        EXPECT_EQ(tapeServer.Codes(), before);
    }
};

} // namespace unitdesk
