/*
 * Gives each test a temporary site through an environment variable, and on leaving resets the
 * process-wide settings so that they do not carry over.
 */
#include "testing/core/site_test.h"

#include "platform/base/faults.h"
#include "platform/base/text.h"

void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace twtest {

base::Bytes Hex(std::string_view digits)
{
    // Characters that are not hexadecimal digits are skipped, so blanks need no handling.
    const QByteArray bytes = QByteArray::fromHex(QByteArray(digits.data(), static_cast<qsizetype>(digits.size())));
    return {bytes.begin(), bytes.end()};
}

SiteTest::SiteTest()
{
    qputenv("TARNWELL_SITE", directory_.filePath("site").toLocal8Bit());
    std::filesystem::create_directories(base::SiteDirectory() / "workstation" / "C" / "WINDOWS");
}

SiteTest::~SiteTest()
{
    base::ClearFaults();
    base::SetDoubleByteSystem(false);
    qputenv("TARNWELL_SITE", "/nonexistent");
}

} // namespace twtest
