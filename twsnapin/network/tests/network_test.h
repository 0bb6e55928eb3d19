#pragma once

#include "platform/base/faults.h"
#include "platform/dos/files.h"
#include "standins/site/builder.h"
#include "testing/core/site_test.h"
#include "twsnapin/util/module.h"
#include "twsnapin/util/trace.h"

namespace twnet {

using testing::ElementsAre;
using testing::HasSubstr;

/// A TWCONFIG.INI that has the product use its server through the bindery.
inline constexpr std::string_view kEmulation = "[HOST]\r\nBinderyEmulation=Enabled\r\n";

/// A site whose trace is on.
class NetworkTest : public twtest::SiteTest {
protected:
    NetworkTest() { TWSETLOGFILE(kTraceFile, false); }
    ~NetworkTest() override { ResetTrace(); }

    static std::string Trace() { return dos::ReadFile(kTraceFile).ValueOr(""); }
    static void SetModuleIni(std::string_view content) { site::AddLocalFile(TWGETPRODUCTINI(), content); }

private:
    static constexpr std::string_view kTraceFile = "C:\\TRACE";
};

} // namespace twnet
