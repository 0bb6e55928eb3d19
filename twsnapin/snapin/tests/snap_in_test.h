#pragma once

#include "nwares/ids.h"
#include "platform/base/faults.h"
#include "platform/dos/files.h"
#include "standins/programs/nwadmin/main_window.h"
#include "standins/site/builder.h"
#include "testing/operator/operator_test.h"
#include "twsnapin/snapin/messages.h"
#include "twsnapin/util/trace.h"

#include <QMenuBar>

namespace twsnapin {

using nwares::Command;
using testing::ElementsAre;
using testing::HasSubstr;
using twtest::Dialog;

/// The real library inside the administrator. The user is Admin on SRV, the only server of Demo.
class SnapInTest : public twtest::OperatorTest {
protected:
    ~SnapInTest() override
    {
        admin.reset();
        twnet::ResetTrace();
    }

    void Start(twtest::Responders responders = {})
    {
        admin.reset();
        site::AddLocalFile("C:\\WINDOWS\\TRACE.INI", "[TRACE]\r\ntrace=1\r\nFile=1\r\n");
        user.Act(
            nullptr, [this] { admin.emplace(); }, std::move(responders));
        user.Show(&*admin);
    }

    static std::string Trace() { return dos::ReadFile("C:\\TRACE").ValueOr(""); }

    template <class... Arguments>
    static twtest::Responder Told(Text text, const Arguments&... arguments)
    {
        return twtest::Box(base::ToQString(LoadSnapinText(text, arguments...)));
    }

    QMenu& Tools() { return *admin->menuBar()->actions().at(1)->menu(); }

    /// Chooses the item with that text from one of the snap-in's popups.
    void Choose(const QString& text, twtest::Responders responders = {})
    {
        for (const QMenu* popup : Tools().findChildren<QMenu*>()) {
            for (QAction* item : popup->actions()) {
                if (item->text() == text)
                    return user.Act(
                        nullptr, [item] { item->trigger(); }, std::move(responders));
            }
        }
        FAIL() << "no item " << text.toStdString();
    }

    void Run(Command command, std::string_view object, twtest::Responders responders = {})
    {
        admin->Tree().Select(object);
        ASSERT_EQ(admin->Tree().Selected().name, object);
        user.Act(
            nullptr, [&] { EXPECT_TRUE(admin->Commands().Run(command)); }, std::move(responders));
    }

    const site::Tree tree = site::AddTree("DEMO").AddUser("CN=Pat.O=Demo");
    const site::Server srv = tree.AddServer("SRV").LogIn();
    std::optional<nwadmin::MainWindow> admin;
};

} // namespace twsnapin
