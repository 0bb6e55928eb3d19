/*
 * Checks that rights are looked up by server and user, and that a stored answer overrides the
 * default of a supervisor.
 */
#include "standins/twdlgs2/twdlgs2.h"

#include "standins/site/builder.h"
#include "testing/core/site_test.h"

namespace {

using OperatorRights = twtest::SiteTest;

TEST_F(OperatorRights, GoByServerAndUser)
{
    const site::Server fs1 = site::AddServer("FS1").AddUser("PAT").GrantRights("PAT", {45}).DenyRights("", {80});
    site::AddServer("FS2").AddUser("PAT").LogIn("PAT");
    EXPECT_EQ(TWGETUSERPROFILERIGHTS("FS1", 45), 0);
    EXPECT_EQ(TWGETUSERPROFILERIGHTS(nullptr, 45), 0);

    fs1.LogIn();
    // Nothing is stored for 46, so this 1 is the default, while the stored denial decides for 80.
    EXPECT_EQ(TWGETUSERPROFILERIGHTS("FS1", 46), 1);
    EXPECT_EQ(TWGETUSERPROFILERIGHTS("FS1", 80), 0);

    fs1.LogIn("PAT");
    EXPECT_EQ(TWGETUSERPROFILERIGHTS("fs1", 45), 1);
    EXPECT_EQ(TWGETUSERPROFILERIGHTS("FS1", 46), 0);
    EXPECT_EQ(TWGETUSERPROFILERIGHTS("FS2", 45), 0);
}

} // namespace
