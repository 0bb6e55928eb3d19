#include "standins/twlocale/twlocale.h"

#include "platform/base/format.h"

namespace twlocale {

QString TWFORMATDATE(int year, int month, int day)
{
    constexpr int kBaseYear = 1900;
    return base::FormatText("%04d-%02d-%02d", year < kBaseYear ? year + kBaseYear : year, month, day);
}

QString TWFORMATTIME(int hours, int minutes, int seconds)
{
    return base::FormatText("%02d:%02d:%02d", hours, minutes, seconds);
}

} // namespace twlocale
