#pragma once

#include "standins/site/builder.h"
#include "testing/operator/operator_test.h"
#include "twstatus/app/js_app.h"

namespace twstatus {

using twtest::Box;
using twtest::BoxWith;
using twtest::Dialog;

/// Expects the box with this TWRES3 text, which has `insert` in place of its "%s".
twtest::Responder Box(Text text, ui::Answer answer = ui::Answer::Ok, const QString& insert = {});

/// The whole job status program, inside the test's process.
class TwstatusTest : public twtest::OperatorTest {
protected:
    ~TwstatusTest() override;

    /// The workstation is not logged in to it yet.
    static site::Server AddProductServer(std::string_view name);
    /// Adds a file to the program's directory, such as "TARNWELL.INI" or "TWSTATUS.INI".
    static void AddProgramFile(const std::string& name, std::string_view content);
    static void StoreView(const site::Server& server, const JobStatusViewSettings& view);

    /// Starts the program, after ending one that is running. False when it does not come up.
    template <class... Then>
    bool Start(const QStringList& arguments = {}, Then... then)
    {
        Exit();
        app = std::make_unique<CJSApp>(arguments);
        bool started = false;
        user.Do([&] { started = app->InitInstance(); }, then...);
        return started;
    }
    void Exit();
    /// Lets that many ticks of the status timer happen.
    void Tick(int seconds = 1);

    CJSMainFrame& Frame() const { return app->MainFrame(); }
    QString Pane(CJSMainFrame::Pane pane) const { return Frame().StatusBar().PaneText(pane); }

    std::unique_ptr<CJSApp> app;
};

} // namespace twstatus
