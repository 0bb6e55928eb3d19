#pragma once

#include "platform/base/ini.h"
#include "standins/twdb/server_settings.h"

#include <QFont>
#include <QRect>

namespace twstatus {

using twdb::JobStatusViewSettings;
using twdb::StartMode;

/// Where the program lies on the workstation, without a backslash at the end.
std::string ProgramDirectory();
std::string HelpFilePath();

/// Any other number is Normal.
enum class FrameState { Normal = 0, Maximised = 1, Minimised = 2 };

struct FramePlacement {
    FrameState state = FrameState::Normal;
    /// The outer corner of the window, and the size of what its borders enclose.
    QRect position;

    bool operator==(const FramePlacement&) const = default;
};

/// The settings that hold for the whole program.
class CJSSettings {
public:
    CJSSettings();

    void BuildSettingsPaths();
    /// Takes the view settings from the database, if that could be selected and has any, and the frame's last
    /// placement from the settings file.
    void LoadWindowSettings(std::string_view databaseDirectory, bool selected);
    void SavePlacement(const FramePlacement& placement);
    /// How the frame is to appear, by the view settings.
    FramePlacement StartPlacement() const;

    /// Gives defaults and takes nothing until the paths are built.
    base::IniFile SettingsFile() const;
    const std::string& HelpFile() const { return helpFile_; }
    const JobStatusViewSettings& View() const { return view_; }

    // There are job fonts on a double-byte system only.
    const std::optional<QFont>& JobFont() const { return jobFont_; }
    const std::optional<QFont>& LargeJobFont() const { return largeJobFont_; }

private:
    std::string settingsFile_;
    FramePlacement previous_;
    QRect defaultPosition_;
    JobStatusViewSettings view_;
    std::optional<QFont> jobFont_;
    std::optional<QFont> largeJobFont_;
    std::string helpFile_;
};

/// The program's one instance. The application makes it anew when it starts.
CJSSettings& Settings();

} // namespace twstatus
