/*
 * Prepares the application and records help requests and launches in the fixture's own vectors;
 * the interceptors capture the fixture, so the destructor removes them before those vectors are
 * destroyed.
 */
#include "testing/operator/operator_test.h"

#include "platform/ui/application.h"

namespace twtest {

OperatorTest::OperatorTest()
{
    ui::InitApplication("Tarnwell");
    desktop::InterceptHelp([this](const desktop::HelpRequest& request) { helpRequests.push_back(request); });
    desktop::InterceptLaunches([this](const desktop::Launch& launch) {
        launches.push_back(launch);
        return desktop::kStarted;
    });
}

OperatorTest::~OperatorTest()
{
    desktop::InterceptHelp(nullptr);
    desktop::InterceptLaunches(nullptr);
}

} // namespace twtest
