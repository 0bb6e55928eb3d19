/*
 * Checks the engine wrappers without a library and with a fake one made of functions in this
 * program. The fake is a map from entry names to addresses, installed through
 * InterceptReportEngine, and it records each load and each name asked for. As the loaded engine is
 * shared by the whole process, the fixture closes it and removes the interception after each test.
 */
#include "twstatus/controls/report/report_engine.h"

#include "testing/core/site_test.h"

namespace twstatus {
namespace {

using testing::ElementsAre;

/// Calls every wrapper but those that open and close the engine; true when all that answer say 0.
bool AllCallsFail()
{
    PECloseWindow(1);
    // The single | evaluates all its operands, where || would stop at the first success and leave
    // later wrappers uncalled. PEGetErrorCode is left out because it answers 999 without an
    // engine.
    return !(PEOpenPrintJob("A.RPT") | PEClosePrintJob(1) | PEStartPrintJob(1, 1) | PEGetJobStatus(1, nullptr) |
             PEOutputToPrinter(1, 2) | PEOutputToWindow(1, "Jobs", 0, 0, 9, 9, 0, nullptr) |
             PEGetFormula(1, "Server", nullptr, nullptr) | PESetFormula(1, "Server", "FS1") |
             PEGetSelectionFormula(1, nullptr, nullptr) | PESetSelectionFormula(1, "") |
             PEGetGroupSelectionFormula(1, nullptr, nullptr) | PESetGroupSelectionFormula(1, "") |
             PEGetErrorText(1, nullptr, nullptr) | PEGetHandleString(1, nullptr, 0) | !!PEGetWindowHandle(1));
}

EngineResult FakeOpen()
{
    return 1;
}

std::int16_t FakeErrorCode(PrintJob job)
{
    return static_cast<std::int16_t>(500 + job);
}

EngineResult FakeSetFormula(PrintJob job, const char* name, const char* formula)
{
    // Succeeds only if all three arguments arrive intact and in order. Job 1, which AllCallsFail
    // uses, gets 0.
    return job == 3 && std::string_view(name) == "Server" && std::string_view(formula) == "FS1";
}

class ReportEngineTest : public twtest::SiteTest {
protected:
    ~ReportEngineTest() override
    {
        // The installed functions refer to this fixture, so both must go while its members still
        // exist.
        PECloseEngine();
        InterceptReportEngine(nullptr);
    }

    /// The fake lives in this program, so that no other can load it.
    void InstallFake()
    {
        InterceptReportEngine([this](std::string_view name) {
            loads.emplace_back(name);
            // Indexing the map adds a null address under an unknown name, so `entries` also
            // becomes the list of names asked for.
            return [this](const char* entry) { return entries[entry]; };
        });
    }

    std::vector<std::string> loads;
    std::map<std::string, void*> entries = {
        {"PEOpenEngine", reinterpret_cast<void*>(FakeOpen)},
        {"PEGetErrorCode", reinterpret_cast<void*>(FakeErrorCode)},
        {"PESetFormula", reinterpret_cast<void*>(FakeSetFormula)},
    };
};

TEST_F(ReportEngineTest, WithoutTheLibraryEveryCallFailsQuietly)
{
    // Nothing is intercepted here, so this goes through the load from disk and expects it to find
    // no library.
    EXPECT_EQ(PEOpenEngine(), 0);
    EXPECT_TRUE(AllCallsFail());
    EXPECT_EQ(PEGetErrorCode(1), 999);
    EXPECT_EQ(PECloseEngine(), 0);
}

TEST_F(ReportEngineTest, CallsReachTheEntriesThatTheLibraryHas)
{
    InstallFake();
    EXPECT_EQ(PEOpenEngine(), 1);
    EXPECT_EQ(PESetFormula(3, "Server", "FS1"), 1);
    EXPECT_EQ(PEGetErrorCode(3), 503);
    EXPECT_TRUE(AllCallsFail());
    // Three entries are there from the start, and AllCallsFail adds 15: it calls 16 wrappers, of
    // which PESetFormula is already known. PECloseEngine has not been called yet and is not
    // counted.
    EXPECT_EQ(entries.size(), 18u) << "every wrapper asks for an entry of its own";
}

TEST_F(ReportEngineTest, IsLoadedOnceUntilItIsClosed)
{
    InstallFake();
    PEOpenEngine();
    PEOpenEngine();
    EXPECT_THAT(loads, ElementsAre("CRPE.DLL"));

    EXPECT_EQ(PECloseEngine(), 0) << "the fake lacks this entry";
    // The engine was dropped although its close entry is missing, so the fake's 503 is no longer
    // reached.
    EXPECT_EQ(PEGetErrorCode(3), 999);
    PEOpenEngine();
    EXPECT_EQ(loads.size(), 2u);
}

} // namespace
} // namespace twstatus
