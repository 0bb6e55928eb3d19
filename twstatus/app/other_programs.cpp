/*
 * Finds the product's other programs through window captions kept in the "Class" section of the
 * product INI, then raises, starts or closes them, while PublishCaption writes this program's own
 * entry there.
 */
#include "twstatus/app/other_programs.h"

#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/desktop/launch.h"
#include "platform/desktop/windows.h"
#include "platform/ui/message_box.h"
#include "twsnapin/util/product_ini.h"
#include "twstatus/app/support/settings.h"

#include <QWidget>

namespace twstatus {
namespace {

constexpr std::string_view kCaptionsSection = "Class";
/// No window has it.
constexpr std::string_view kUnknownCaption = "MJHGFD";
constexpr qsizetype kMaxCaptionLength = 128;
// Inclusive: a result of 50 is reported as a failure, and 51 goes on to look for the new window.
constexpr int kLastLaunchFailure = 50;

desktop::WindowToken FindProgram(std::string_view key)
{
    const std::string caption = twnet::NWGETTWINISTRING(kCaptionsSection, key, kUnknownCaption);
    // A missing key yields the unknown caption, so the search finds nothing. An empty entry gives
    // 0 without a search, since it names no window.
    return caption.empty() ? 0 : desktop::FindWindow({}, caption);
}

} // namespace

void StartManager(QWidget* owner)
{
    if (const auto window = FindProgram("main")) {
        desktop::MoveWindow(window, {0, 0});
        desktop::BringWindowToTop(window);
    } else if (const int result = desktop::WinExec("tarnwell.exe -d"); result <= kLastLaunchFailure) {
        ui::MessageBox(owner, base::FormatText("winexec() = %d", result), ui::Box::Ok, "failed");
    } else if (const auto started = FindProgram("main")) {
        // The new program may not have a window with the stored caption yet. Then nothing is
        // raised, and no failure is reported.
        desktop::BringWindowToTop(started);
    }
}

void StartCueCards()
{
    desktop::WinExec(ProgramDirectory() + "\\halcue.exe");
}

void CloseDeviceManager()
{
    if (const auto window = FindProgram("unitdesk"))
        desktop::PostClose(window);
}

void PublishCaption(const QWidget& frame)
{
    twnet::NWSETTWINISTRING(kCaptionsSection, "jsman", base::ToBytes(frame.windowTitle().left(kMaxCaptionLength)));
}

} // namespace twstatus
