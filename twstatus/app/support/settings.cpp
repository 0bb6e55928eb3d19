/*
 * Holds the program-wide settings: the view settings from the database, the frame's last placement
 * from an INI file, and the job fonts of double-byte systems. BuildSettingsPaths has to run before
 * LoadWindowSettings and SavePlacement, because without a path they work on an empty file.
 * StartPlacement then picks the saved or the default placement by the view that was loaded.
 */
#include "twstatus/app/support/settings.h"

#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/dos/profile.h"
#include "twsnapin/network/product/product.h"
#include "twsnapin/util/module.h"
#include "twstatus/app/support/resources.h"

#include <QApplication>
#include <QScreen>
#include <QStyle>

#include <sstream>

namespace twstatus {
namespace {

constexpr std::string_view kStateKey = "PrevStat";
constexpr std::string_view kPositionKey = "PrevPosition";
constexpr std::size_t kMaxPositionLength = 32;
constexpr std::size_t kMaxFaceLength = 32;
constexpr int kJobFontHeight = 12;
constexpr int kLargeJobFontHeight = 15;
constexpr int kIconHeight = 32;

std::string InProgramDirectory(Text file)
{
    return ProgramDirectory() + '\\' + LoadName(file);
}

/// The screen, less room at the bottom for a row of minimised programs.
QRect DefaultPosition()
{
    // The screen and the style come from QApplication, so it must exist before a CJSSettings is
    // constructed.
    const QSize screen = QApplication::primaryScreen()->size();
    const int caption = QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight);
    // On a screen 768 pixels high with a 20 pixel title bar the height is 768 - 2 * 20 - 32 = 696.
    return {0, 0, screen.width(), screen.height() - 2 * caption - kIconHeight};
}

/// From left, top, right and bottom.
std::optional<QRect> ParsePosition(const std::string& text)
{
    std::istringstream numbers(text.substr(0, kMaxPositionLength));
    std::int16_t left = 0, top = 0, right = 0, bottom = 0;
    // A missing number fails the extraction, and so does one outside the 16-bit range, such as
    // 40000; the whole text is then rejected.
    if (!(numbers >> left >> top >> right >> bottom))
        return std::nullopt;
    // QRect takes a width and a height, so "10 20 650 500" becomes a rectangle at 10, 20 of 640 by
    // 480.
    return QRect(left, top, right - left, bottom - top);
}

QFont MakeJobFont(int height)
{
    const std::string face = dos::Profile(InProgramDirectory(Text::ProductIniFile)).GetString("TWJFont", "FaceName");
    QFont font(base::ToQString(face.substr(0, kMaxFaceLength)));
    // The hint and the fixed pitch steer Qt to a typewriter face when the named one is not
    // installed.
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setWeight(QFont::Normal);
    font.setPixelSize(height);
    return font;
}

} // namespace

std::string ProgramDirectory()
{
    return twnet::TWGETPRODUCTDIR();
}

std::string HelpFilePath()
{
    return InProgramDirectory(Text::RecordHelpFile);
}

CJSSettings::CJSSettings() : defaultPosition_(DefaultPosition())
{
    if (twnet::TWCONFIGURATION(twnet::ConfigurationItem::DoubleByteNames)) {
        jobFont_ = MakeJobFont(kJobFontHeight);
        largeJobFont_ = MakeJobFont(kLargeJobFontHeight);
    }
}

void CJSSettings::BuildSettingsPaths()
{
    settingsFile_ = InProgramDirectory(Text::SettingsFile);
    helpFile_ = HelpFilePath();
}

base::IniFile CJSSettings::SettingsFile() const
{
    return settingsFile_.empty() ? base::IniFile({}) : dos::Profile(settingsFile_);
}

void CJSSettings::LoadWindowSettings(std::string_view databaseDirectory, bool selected)
{
    // The view in force is kept when the database has no settings.
    if (selected)
        view_ = twdb::TWDBGETSERVERSETTINGS(databaseDirectory).value_or(view_);

    const base::IniFile file = SettingsFile();
    const std::string section = LoadName(Text::SettingsSection);
    // The present state is the default, so a missing key leaves it alone, whereas a missing or
    // unreadable position becomes the default position.
    previous_.state = FrameState(file.GetInt(section, kStateKey, static_cast<int>(previous_.state)));
    previous_.position = ParsePosition(file.GetString(section, kPositionKey)).value_or(defaultPosition_);
}

void CJSSettings::SavePlacement(const FramePlacement& placement)
{
    // Kept in memory first, so StartPlacement can use it even if the file cannot be written.
    previous_ = placement;
    const QRect& at = placement.position;
    const std::string section = LoadName(Text::SettingsSection);
    SettingsFile().Edit([&](base::IniText& text) {
        text.Set(section, kStateKey, base::Format("%d", placement.state));
        // The far corner is x plus width and y plus height, because QRect::right() and bottom()
        // are one less. ParsePosition subtracts the same way, so 640 by 480 at 10, 20 is written
        // as "10 20 650 500" and read back unchanged.
        text.Set(section, kPositionKey,
                 base::Format("%d %d %d %d", at.x(), at.y(), at.x() + at.width(), at.y() + at.height()));
    });
}

FramePlacement CJSSettings::StartPlacement() const
{
    switch (view_.frameStart) {
    case StartMode::Maximised: return {FrameState::Maximised, defaultPosition_};
    case StartMode::AsLastTime: return previous_;
    default: return {FrameState::Normal, defaultPosition_};
    }
}

CJSSettings& Settings()
{
    // Constructed on the first call, which therefore has to come after QApplication is there.
    static CJSSettings settings;
    return settings;
}

} // namespace twstatus
