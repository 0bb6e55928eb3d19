/*
 * Runs the whole program inside a test, feeding it servers, files and clock ticks, and clears the
 * state it shares with other tests afterwards.
 */
#include "twstatus/testing/twstatus_test.h"

#include "platform/base/format.h"
#include "standins/twdb/twdb.h"
#include "twsnapin/util/product_ini.h"
#include "twsnapin/util/trace.h"

namespace twstatus {

twtest::Responder Box(Text text, ui::Answer answer, const QString& insert)
{
    return twtest::Box(base::FormatText(TWLOADSTRING(text), insert), answer);
}

TwstatusTest::~TwstatusTest()
{
    // The program ends first, while the database and the stored names it may use on exit are still
    // there. Exit does nothing when no program runs, so a test may have called it already.
    Exit();
    twdb::TWOPENSERVERDB({});
    twnet::ResetStoredNames();
    twnet::ResetTrace();
}

site::Server TwstatusTest::AddProductServer(std::string_view name)
{
    return site::AddServer(name).InstallProduct().RunEngine();
}

void TwstatusTest::AddProgramFile(const std::string& name, std::string_view content)
{
    site::AddLocalFile(ProgramDirectory() + '\\' + name, content);
}

void TwstatusTest::StoreView(const site::Server& server, const JobStatusViewSettings& view)
{
    server.AddFile(base::Format("%s\\DATABASE\\%s", site::kProductHome, view.kFileName), base::AsText(view.Encode()));
}

void TwstatusTest::Exit()
{
    if (app)
        app->ExitInstance();
    app.reset();
}

void TwstatusTest::Tick(int seconds)
{
    user.Do([&] { clock.Advance(std::chrono::seconds(seconds)); });
}

} // namespace twstatus
