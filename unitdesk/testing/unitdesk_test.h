#pragma once

#include "standins/site/builder.h"
#include "testing/operator/operator_test.h"
#include "unitdesk/shell/support/res_library.h"
#include "unitdesk/shell/ud_app.h"

namespace unitdesk {

using twtest::Box;
using twtest::BoxWith;
using twtest::Dialog;

/// Expects the box with this UDRES text.
twtest::Responder Box(Text text, ui::Answer answer = ui::Answer::Ok);

/// The whole device manager, inside the test's process.
class UnitdeskTest : public twtest::OperatorTest {
protected:
    ~UnitdeskTest() override { Exit(); }

    /// Starts the program, after ending one that is running.
    template <class... Then>
    void Start(const QStringList& arguments, Then... then)
    {
        Exit();
        site::CreateNetwork();
        app = std::make_unique<CUDApp>(arguments);
        user.Do([this] { ASSERT_TRUE(app->InitInstance()); }, then...);
    }

    void Exit();

    CMainFrame& Frame() const { return app->MainFrame(); }

    std::unique_ptr<CUDApp> app;
};

} // namespace unitdesk
