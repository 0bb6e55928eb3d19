#pragma once

#include "platform/base/bytes.h"
#include "platform/base/locations.h"
#include "testing/core/fake_clock.h"

#include <QTemporaryDir>
#include <gmock/gmock.h>

/// Lets failures show a QString as text.
void PrintTo(const QString& text, std::ostream* out);

/// The same for a literal that is compared with a QString.
template <>
class testing::internal::FormatForComparison<const char*, QString> {
public:
    static std::string Format(const char* text) { return PrintToString(text); }
};

namespace twtest {

/// Bytes written in hexadecimal; blanks are for the reader: Hex("01 03 FFFFFFFF").
base::Bytes Hex(std::string_view digits);

/// The base of every fixture: a site of its own that holds only the workstation's C:\WINDOWS, a clock that stands
/// still, and no injected faults.
class SiteTest : public testing::Test {
protected:
    SiteTest();
    ~SiteTest() override;

    FakeClock clock;

private:
    QTemporaryDir directory_;
};

} // namespace twtest
