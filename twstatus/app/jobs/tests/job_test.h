/*
 * Gives the job window's tests a main frame, a logged-in product server FS1 and a way to open the
 * window and read its list. A test stores its files first and then calls Open, since the window
 * reads them when it lists its jobs.
 */
#pragma once

#include "platform/dos/files.h"
#include "platform/ui/application.h"
#include "standins/twdlgs5/writer/job_log.h"
#include "testing/operator/operator_test.h"
#include "twsnapin/util/product_ini.h"
#include "twstatus/app/jobs/job_view.h"
#include "twstatus/app/jobs/job_window.h"
#include "twstatus/app/support/resources.h"

namespace twstatus {

/// The least that the job status window needs around it.
class BareFrame final : public ui::MdiFrame {
public:
    BareFrame()
    {
        ui::SetMainWindow(this);
        resize(1000, 600);
        ui::Handle<ui::WM_COMMANDHELP>(this, [this](const ui::WM_COMMANDHELP& help) {
            ShowHelp(help.context);
            return true;
        });
    }

    std::uint32_t helpContext = 0;

private:
    void ShowPrompt(int) override {}
    void ShowHelp(std::uint32_t context) override { helpContext = context; }
};

class JobTest : public twtest::OperatorTest {
protected:
    // Keeps names stored through twnet from reaching the next test.
    ~JobTest() override { twnet::ResetStoredNames(); }

    static site::Server AddProductServer(std::string_view name)
    {
        return site::AddServer(name).InstallProduct().RunEngine().LogIn();
    }

    // The responders in then answer the boxes that opening brings up, in their order.
    template <class... Then>
    void Open(const std::string& host = "FS1", Then... then)
    {
        user.Show(&frame);
        user.Do([&] { (window = new CJSWnd(frame, host))->ActivateFrame(); }, then...);
    }

    twtest::Window Screen() { return twtest::Window(&frame); }
    CJSColList& List() { return *Screen().Get<CJSColList>(CJobView::kListId); }

    /// The cells of that column, joined by blanks.
    QString Column(int column)
    {
        QStringList cells;
        for (int row = 0; row < List().List().GetCount(); ++row)
            cells << List().GetCellText(row, column);
        return cells.join(' ');
    }
    QString JobIds() { return Column(2); }

    // PathOf("13.STS") gives FS1/SYS:TARNWELL\STATUS\13.STS.
    static std::string PathOf(const std::string& file, const std::string& server = "FS1")
    {
        return server + "/SYS:TARNWELL\\STATUS\\" + file;
    }

    // Stands before the frame, so the server is there first and goes last.
    const site::Server fs1 = AddProductServer("FS1");
    BareFrame frame;
    // Turns null once the window is destroyed; it does not own it.
    QPointer<CJSWnd> window;
};

} // namespace twstatus
