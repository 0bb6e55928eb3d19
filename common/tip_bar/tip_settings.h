#pragma once

#include "platform/base/ini.h"

#include <QFont>

#include <cstdint>

namespace common {

/// The shape of a tip. Any other number is kept as it is, and draws a rectangle.
enum class BoxStyle : std::uint16_t { Rectangle = 0, Rounded = 1, Raised = 2 };

/// The section "ToolTips" of a program's own INI file.
struct TipSettings {
    /// Show the command's prompt in the status bar.
    bool flyBy = true;
    /// Open tip windows. Without them the prompt does not wait.
    bool tips = true;
    BoxStyle boxStyle = BoxStyle::Rectangle;
    /// Milliseconds for which the pointer must rest.
    std::uint16_t wait = 500;
    bool display = true;
    /// Write tips in the face of the system font.
    bool systemFont = false;
};

TipSettings LoadTipSettings(const base::IniFile& profile);
bool SaveTipSettings(const base::IniFile& profile, const TipSettings& settings);

QFont CreateTipFont(bool systemFace);

} // namespace common
