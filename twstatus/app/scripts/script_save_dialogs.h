/*
 * Implements the services that script saving asks for, so that the saving logic itself can do
 * without dialogs and network calls.
 */
#pragma once

#include "twstatus/schedule/script_saving.h"

class QWidget;

namespace twstatus {

/// Saves scripts with the operator's help, over the network. Its boxes belong to `owner`.
class ScriptSaveDialogs final : public ScriptSaveServices {
public:
    explicit ScriptSaveDialogs(QWidget* owner) : owner_(owner) {}

    // Empty when the dialog ends with anything but Ok.
    std::optional<std::string> AskForPath(const std::string& directory, const std::string& fileName) override;
    bool ConfirmSave(const std::string& path) override;
    void ShowSaveError(int error) override;

    std::string HomeDirectory(std::string_view server) override;
    std::string SystemDirectory() override;
    // On success `directory` is rewritten to the path on the mapped drive; 0 means that there is
    // no drive to release.
    int MapDrive(std::string& directory) override;
    void ReleaseDrive(int drive) override;
    std::string ToServerForm(const std::string& path) override;
    int Save(const std::string& path, const jobs::QueueJobRecord& job) override;

private:
    // Not owned; it has to outlive the boxes that are shown over it.
    QWidget* owner_;
};

} // namespace twstatus
