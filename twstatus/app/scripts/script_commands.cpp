/*
 * Runs the script dialog for opening or deleting a job script and hands the chosen path to a
 * callback. Both commands share one helper, which shows the dialog, calls back for a non-empty
 * path and then releases the drive that the dialog may have mapped. Whatever needs the path on
 * that drive therefore has to happen inside the callback.
 */
#include "twstatus/app/scripts/script_commands.h"

#include "platform/base/text.h"
#include "platform/dos/files.h"
#include "standins/twnet/scripts.h"
#include "twsnapin/util/drive_mapping.h"
#include "twstatus/app/scripts/script_dialog.h"
#include "twstatus/app/support/resources.h"

namespace twstatus {
namespace {

/// `use` runs while the drive on which the path may lie is still mapped.
void WithChosenScript(CTWFileDlg::Mode mode, QWidget* owner, std::string_view server,
                      const std::function<void(const std::string& path)>& use)
{
    CTWFileDlg dialog(mode, server, owner, ScriptFileOptions(CFileDialog::Purpose::Open));
    dialog.DoModal();
    if (!dialog.GetPathName().empty())
        use(dialog.GetPathName());
    dialog.ReleaseScriptDrive();
}

} // namespace

std::optional<OpenedScript> OpenJobScript(QWidget* owner, std::string_view server)
{
    std::optional<OpenedScript> opened;
    WithChosenScript(CTWFileDlg::Mode::Open, owner, server, [&](const std::string& path) {
        if (const auto script = twnet::TWLOADQUEUEJOBFROMSCRIPT2(path)) {
            // The path is put in server form here because its drive letter may stop working after
            // the release; a path that has no such form is kept as chosen.
            opened = {jobs::InfoOf(script->job.type).command, script->job,
                      twnet::NWTRANSLATEDRIVELETTER(path).value_or(path)};
        }
    });
    return opened;
}

void DeleteJobScript(QWidget* owner, std::string_view server)
{
    WithChosenScript(CTWFileDlg::Mode::Delete, owner, server, [&](const std::string& path) {
        const QString name = base::ToQString(path);
        // The && keeps DeleteFile from running on any answer but Ok, and the second box appears
        // only when the deletion was tried and failed.
        if (_TARNWELLMSGBOX3(owner, Text::AskDeleteScript, ui::Box::OkCancel, name) == ui::Answer::Ok &&
            dos::DeleteFile(path).Failed())
            _TARNWELLMSGBOX3(owner, Text::ScriptNotDeleted, ui::Box::Stop, name);
    });
}

} // namespace twstatus
