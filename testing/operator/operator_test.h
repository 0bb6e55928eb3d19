#pragma once

#include "platform/desktop/help.h"
#include "platform/desktop/launch.h"
#include "testing/core/site_test.h"
#include "testing/operator/operator.h"

namespace twtest {

/// The base of every fixture with windows. Help requests and launches are recorded, not carried out.
class OperatorTest : public SiteTest {
protected:
    OperatorTest();
    ~OperatorTest() override;

    Operator user;
    std::vector<desktop::HelpRequest> helpRequests;
    std::vector<desktop::Launch> launches;
};

} // namespace twtest
