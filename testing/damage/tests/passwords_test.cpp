/*
 * Sends six passwords through logins, queue server setup, a conversion job and a stored login,
 * with tracing on, and then searches the trace output and every file of the site for them.
 * Failures are provoked on the way so that there is something to trace. The single hit allowed is
 * the password file, which the test writes itself.
 */
#include "common/records/database.h"
#include "common/records/object_record.h"
#include "common/records/password_record.h"
#include "platform/base/faults.h"
#include "platform/base/locations.h"
#include "platform/dos/paths.h"
#include "standins/scrambling/scrambling.h"
#include "standins/site/builder.h"
#include "standins/twcore/job_queue.h"
#include "standins/twdb/stored_logins.h"
#include "standins/twnet/logins.h"
#include "standins/twnet/scripts.h"
#include "testing/core/site_test.h"
#include "twcovrt6/conversion.h"
#include "twsnapin/network/servers/server_scans.h"
#include "twsnapin/setup/installation.h"
#include "twsnapin/setup/password.h"
#include "twsnapin/util/trace.h"

namespace twnet {
namespace {

// Each route has its own password, so a hit tells which route let it out.
constexpr char kBindery[] = "BinderyXq7Zw";
constexpr char kDirectory[] = "DirectoryVk3Jp";
constexpr char kMistyped[] = "MistypedHm9Qx";
constexpr char kQueueServer[] = "QueueServerWz5Kv";
constexpr char kConversion[] = "ConversionJx2Qh";
constexpr char kStored[] = "StoredPz8Xk";

/// Those that the bytes hold in either case, also as 16-bit characters.
std::vector<std::string> PasswordsIn(std::string bytes)
{
    // Without the zero bytes, 16-bit text such as "B\0i\0" reads as "Bi", and one search covers
    // both widths.
    std::erase(bytes, '\0');
    bytes = base::ToUpper(bytes);
    std::vector<std::string> found;
    for (const char* password : {kBindery, kDirectory, kMistyped, kQueueServer, kConversion, kStored}) {
        if (bytes.find(base::ToUpper(password)) != std::string::npos)
            found.push_back(password);
    }
    return found;
}

class Passwords : public twtest::SiteTest {
protected:
    // Runs before the base class removes the site's directory.
    ~Passwords() override { ResetTrace(); }

    static void LogIn()
    {
        // A refused and an accepted password go through both kinds of login, since either could be
        // written down.
        EXPECT_NE(LogInToServer({"SUPERVISOR", kMistyped, "OLD"}), nw::kOk);
        EXPECT_EQ(LogInToServer({"SUPERVISOR", kBindery, "OLD"}), nw::kOk);
        LoginRecord tree{.user = "Admin.Demo", .password = kMistyped, .tree = NWFINDFIRSTDSTREE().value_or("")};
        EXPECT_EQ(LogInToTree(tree), nw::kFailedAuthentication);
        tree.password = kDirectory;
        EXPECT_EQ(LogInToTree(tree), nw::kOk);
    }

    /// It fails first, since it is failures that are traced.
    static void SetUpQueueServer(const char* server, const char* failingCall)
    {
        // The test later looks for this code, as 89ff, in both trace outputs. The fault is meant
        // for one call, so the second setup is expected to succeed.
        base::FailNext(failingCall, 0x89FF);
        EXPECT_NE(TWSetupQueueServer(server, "", "SYS:TARNWELL"), nw::kOk);
        EXPECT_EQ(TWSetupQueueServer(server, "", "SYS:TARNWELL"), nw::kOk);
        EXPECT_EQ(TWSetupQueue(server, "", ""), nw::kOk);
    }

    static void SubmitConversion()
    {
        const auto job = twcovrt6::MakeJob({.server = "NEW", .homeDirectory = "SYS:OLD"}, {{"Admin.Demo", kConversion}},
                                           base::Now(), false);
        // The same job goes to the queue and to a script file, two places where its password could
        // end up in readable form.
        EXPECT_EQ(twcore::TWSUBMITQUEUEJOB("NEW", job), nw::kOk);
        EXPECT_EQ(TWSAVEQUEUEJOBTOSCRIPT2("NEW/SYS:TARNWELL\\CONVERT.TWS", job), 0);
    }

    static void UseStoredLogin()
    {
        const base::HostPath database = site::Server("OLD").Locate("SYS:TARNWELL\\DATABASE");
        // A failed ASSERT here leaves just this helper; the test itself goes on.
        ASSERT_TRUE(records::Store<records::ObjectRecord>(database, {{.name = "SUPERVISOR"}, {.name = "FAR"}}));
        ASSERT_TRUE(
            records::Store<records::PasswordRecord>(database, {{1, 2, 1, *scrambling::ScramblePassword(kStored)}}));
        const auto login = twdb::TWDBGETLOGININFO("OLD/SYS:TARNWELL\\DATABASE", "FAR");
        ASSERT_TRUE(login);
        // FAR was given the stored password, so this login shows that the scrambled record came
        // back as the plain one.
        EXPECT_EQ(LogInToServer({login->user, login->password, "FAR"}), nw::kOk);
    }
};

TEST_F(Passwords, ReachNoTraceAndNoFile)
{
    site::AddTree("DEMO").AddServer("NEW").InstallProduct().SetPassword("", kDirectory).Attach();
    site::AddServer("OLD").InstallProduct().SetPassword("", kBindery);
    site::AddServer("FAR").SetPassword("", kStored);
    site::AddLocalFile(kPasswordFile, base::Format("[%s]\r\n%s=%s\r\n", kPasswordSection, kPasswordKey, kQueueServer));

    TWSETLOGFILE("C:\\TRACE", true);
    // Capturing has to start before the first login, or its trace would escape the search.
    testing::internal::CaptureStderr();
    LogIn();
    SetUpQueueServer("OLD", "ChangeObjectPassword");
    SetUpQueueServer("NEW", "DSGenerateObjectKeyPair");
    SubmitConversion();
    UseStoredLogin();
    const std::string debuggerOutput = testing::internal::GetCapturedStderr();

    // Without these two checks the test would also pass when nothing was traced at all.
    EXPECT_THAT(debuggerOutput, testing::HasSubstr("89ff"));
    EXPECT_THAT(base::LoadFile(*dos::Resolve("C:\\TRACE")).value(), testing::HasSubstr("89ff"));
    EXPECT_THAT(PasswordsIn(debuggerOutput), testing::IsEmpty());

    std::map<base::HostPath, std::vector<std::string>> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(base::SiteDirectory())) {
        // The path is searched along with the content, so a password in a file name counts as
        // well. An entry that cannot be loaded still has its path checked.
        if (auto passwords = PasswordsIn(entry.path().native() + base::LoadFile(entry).value_or(""));
            !passwords.empty())
            found[entry] = std::move(passwords);
    }
    // An exact match: another file, or another password in this one, fails the test. The expected
    // hit also proves that the search can find a password.
    EXPECT_THAT(found,
                testing::ElementsAre(testing::Pair(*dos::Resolve(kPasswordFile), testing::ElementsAre(kQueueServer))));
}

} // namespace
} // namespace twnet
