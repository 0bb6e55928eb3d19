#include "twsnapin/network/product/date_formats.h"

#include "platform/base/format.h"
#include "platform/dos/profile.h"
#include "twsnapin/network/per_site.h"

namespace twnet {
namespace {

constexpr int kFirstYear = 1900;
constexpr int kNoon = 12;

enum class DateOrder { MonthFirst = 0, DayFirst = 1, YearFirst = 2 };

struct Conventions {
    DateOrder order;
    std::string dateSeparator;
    std::string timeSeparator;
    bool twentyFourHours;
};

Conventions ReadConventions()
{
    const base::IniFile file = dos::Profile("WIN.INI");
    const auto separator = [&](std::string_view key, char usual) {
        return (file.GetString("intl", key) + usual).substr(0, 1);
    };
    return {static_cast<DateOrder>(file.GetInt("intl", "iDate", 0)), separator("sDate", '/'), separator("sTime", ':'),
            (file.GetInt("intl", "iTime", 1) & 1) != 0};
}

const Conventions& CurrentConventions()
{
    static PerSite<std::optional<Conventions>> known;
    std::optional<Conventions>& conventions = *known;
    if (!conventions)
        conventions = ReadConventions();
    return *conventions;
}

} // namespace

std::string TWFORMATDATE(int year, int month, int day)
{
    const Conventions& conventions = CurrentConventions();
    const std::string& between = conventions.dateSeparator;
    if (year < kFirstYear)
        year += kFirstYear;
    switch (conventions.order) {
    case DateOrder::DayFirst: return base::Format("%02d%s%02d%s%d", day, between, month, between, year);
    case DateOrder::YearFirst: return base::Format("%d%s%02d%s%02d", year, between, month, between, day);
    default: return base::Format("%02d%s%02d%s%d", month, between, day, between, year);
    }
}

std::string TWFORMATTIME(int hour, int minute, int second)
{
    const Conventions& conventions = CurrentConventions();
    const std::string& between = conventions.timeSeparator;
    const auto time = [&](int shown) {
        return base::Format("%02d%s%02d%s%02d", shown, between, minute, between, second);
    };
    if (conventions.twentyFourHours)
        return time(hour);
    return time(hour % kNoon == 0 ? kNoon : hour % kNoon) + (hour < kNoon ? " AM" : " PM");
}

} // namespace twnet
