/*
 * Carries out the outward steps of saving a job script: dialogs, message boxes, drive mapping and
 * the write itself. Most methods pass one call on to twnet or the user interface, and where a
 * lookup gives nothing they fall back to an empty string, a zero drive or the unchanged path. A
 * drive obtained from MapDrive is to be given back through ReleaseDrive once the paths on it are
 * finished with.
 */
#include "twstatus/app/scripts/script_save_dialogs.h"

#include "platform/base/format.h"
#include "platform/base/text.h"
#include "standins/twnet/scripts.h"
#include "twsnapin/network/product/product_directories.h"
#include "twsnapin/util/drive_mapping.h"
#include "twstatus/app/scripts/script_dialog.h"
#include "twstatus/app/support/resources.h"

namespace twstatus {
namespace {

constexpr int kSaveAsTemplate = 1536;

} // namespace

std::optional<std::string> ScriptSaveDialogs::AskForPath(const std::string& directory, const std::string& fileName)
{
    // The extension and filter are the same as in the script dialog, but the SaveAs purpose leaves
    // showHelp false.
    CFileDialog::Options options = ScriptFileOptions(CFileDialog::Purpose::SaveAs);
    options.fileName = fileName;
    CFileDialog dialog(kSaveAsTemplate, "Save As", options, nullptr);
    dialog.SetInitialDirectory(directory);
    // The plain CFileDialog does not check for a script header, as the target need not be a script
    // yet, so the outcome decides whether there is a path.
    return dialog.DoModal() == ui::Outcome::Ok ? std::optional(dialog.GetPathName()) : std::nullopt;
}

bool ScriptSaveDialogs::ConfirmSave(const std::string& path)
{
    return ui::MessageBox(owner_, base::ToQString(path), ui::Box::OkCancel | ui::Box::Exclamation,
                          TWLOADSTRING(Text::ConfirmSaveCaption)) == ui::Answer::Ok;
}

void ScriptSaveDialogs::ShowSaveError(int error)
{
    ui::MessageBox(owner_, base::FormatText(TWLOADSTRING(Text::ScriptNotSaved), error), ui::Box::Stop,
                   TWLOADSTRING(Text::SaveScriptCaption));
}

std::string ScriptSaveDialogs::HomeDirectory(std::string_view server)
{
    return twnet::NWGETTWHOMEDIRECTORYBYSERVER(server).value_or("");
}

std::string ScriptSaveDialogs::SystemDirectory()
{
    return std::string(kSystemDirectory);
}

int ScriptSaveDialogs::MapDrive(std::string& directory)
{
    const auto mapped = twnet::NWAUTOMAPPATH(directory);
    // Returning before the assignment leaves the caller's directory untouched when nothing was
    // mapped.
    if (!mapped)
        return 0;
    directory = mapped->path;
    return mapped->drive;
}

void ScriptSaveDialogs::ReleaseDrive(int drive)
{
    twnet::NWDELETEMAPPEDDRIVE(drive);
}

std::string ScriptSaveDialogs::ToServerForm(const std::string& path)
{
    return twnet::NWTRANSLATEDRIVELETTER(path).value_or(path);
}

int ScriptSaveDialogs::Save(const std::string& path, const jobs::QueueJobRecord& job)
{
    return twnet::TWSAVEQUEUEJOBTOSCRIPT2(path, job);
}

} // namespace twstatus
