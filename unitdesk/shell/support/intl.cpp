#include "unitdesk/shell/support/intl.h"

#include "platform/base/format.h"
#include "platform/dos/profile.h"

namespace unitdesk {
namespace {

constexpr std::string_view kSection = "intl";
constexpr int kNoon = 12;
constexpr int kSecondsPerMinute = 60;

enum class DateOrder { MonthDayYear = 0, DayMonthYear = 1, YearMonthDay = 2 };

struct IntlSettings {
    DateOrder dateOrder = DateOrder::MonthDayYear;
    bool monthHasZero = false;
    bool twentyFourHours = true;
    bool hourHasZero = false;
    std::string dateSeparator = "/";
    std::string timeSeparator = ":";
    std::string morning = "AM";
    std::string afternoon = "PM";
};

IntlSettings& Current()
{
    static IntlSettings settings;
    return settings;
}

QString Field(int value, bool leadingZero = true)
{
    return base::FormatText(leadingZero ? "%02d" : "%2d", value);
}

} // namespace

void ReadIntlSettings()
{
    const base::IniFile file = dos::Profile("WIN.INI");
    const IntlSettings defaults;
    Current() = {
        .dateOrder = static_cast<DateOrder>(file.GetInt(kSection, "iDate", 0)),
        .monthHasZero = base::ToLower(file.GetString(kSection, "sShortDate", "m/d/yy")).find("mm") != std::string::npos,
        .twentyFourHours = (file.GetInt(kSection, "iTime", 1) & 1) != 0,
        .hourHasZero = file.GetInt(kSection, "iTLZero", 0) == 1,
        .dateSeparator = file.GetString(kSection, "sDate", defaults.dateSeparator).substr(0, 1),
        .timeSeparator = file.GetString(kSection, "sTime", defaults.timeSeparator).substr(0, 1),
        .morning = file.GetString(kSection, "s1159", defaults.morning).substr(0, 2),
        .afternoon = file.GetString(kSection, "s2359", defaults.afternoon).substr(0, 2),
    };
}

QString FormatDate(int year, int month, int day)
{
    const IntlSettings& settings = Current();
    const QString separator = base::ToQString(settings.dateSeparator);
    const QString shortYear = Field(year % 100);
    switch (settings.dateOrder) {
    case DateOrder::DayMonthYear: return QStringList{Field(day), Field(month), shortYear}.join(separator);
    case DateOrder::YearMonthDay: return QStringList{shortYear, Field(month), Field(day)}.join(separator);
    default: return QStringList{Field(month, settings.monthHasZero), Field(day), shortYear}.join(separator);
    }
}

QString FormatTime(int hour, int minute, int second)
{
    const IntlSettings& settings = Current();
    const bool twelveHours = !settings.twentyFourHours && second < kSecondsPerMinute;
    int shownHour = hour;
    if (twelveHours && (hour == 0 || hour > kNoon))
        shownHour = hour == 0 ? kNoon : hour - kNoon;

    QStringList fields{Field(shownHour, settings.hourHasZero), Field(minute)};
    if (second >= 0 && second < kSecondsPerMinute)
        fields << Field(second);
    const QString time = fields.join(base::ToQString(settings.timeSeparator));
    return twelveHours ? time + u' ' + base::ToQString(hour < kNoon ? settings.morning : settings.afternoon) : time;
}

} // namespace unitdesk
