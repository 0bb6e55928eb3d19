/*
 * Moves the tip settings between the INI file and a TipSettings, and makes the tip font. Loading
 * and saving both go through ForEachSetting, so a key added there is read and written alike.
 */
#include "common/tip_bar/tip_settings.h"

#include "platform/ui/application.h"

#include <QApplication>

namespace common {
namespace {

constexpr std::string_view kSection = "ToolTips";

/// Visits the settings in the order of the file.
void ForEachSetting(auto& settings, auto visit)
{
    visit("FlyBy", settings.flyBy);
    visit("Tips", settings.tips);
    visit("BoxStyle", settings.boxStyle);
    visit("Wait", settings.wait);
    visit("Display", settings.display);
    visit("SystemFont", settings.systemFont);
}

} // namespace

TipSettings LoadTipSettings(const base::IniFile& profile)
{
    TipSettings settings;
    ForEachSetting(settings, [&]<class Value>(std::string_view key, Value& value) {
        // The number is cut to 16 bits before it becomes the setting's type: 65536 turns into 0,
        // or false, while 2 in a switch turns into true and is saved as 1.
        value = static_cast<Value>(static_cast<std::uint16_t>(profile.GetInt(kSection, key, static_cast<int>(value))));
    });
    return settings;
}

bool SaveTipSettings(const base::IniFile& profile, const TipSettings& settings)
{
    return profile.Edit([&](base::IniText& text) {
        ForEachSetting(settings, [&](std::string_view key, auto value) {
            text.Set(kSection, key, std::to_string(static_cast<int>(value)));
        });
    });
}

QFont CreateTipFont(bool systemFace)
{
    QFont font = ui::SystemFont();
    // This needs a font sized in pixels, as QFont reports -1 for one sized in points.
    font.setPixelSize(font.pixelSize() - 2);
    font.setWeight(QFont::Normal);
    if (!systemFace)
        font.setFamilies({"MS Sans Serif", QApplication::font().family()});
    return font;
}

} // namespace common
