/*
 * Runs the saving of a job script against a fixture that plays all the services itself and logs
 * the calls whose order matters. Each test sets the user's answer, the drive or the save error,
 * then compares the log and the caller's path.
 */
#include "twstatus/schedule/script_saving.h"

#include <gmock/gmock.h>

namespace twstatus {
namespace {

using testing::ElementsAre;

class ScriptSaving : public testing::Test, public ScriptSaveServices {
protected:
    std::optional<std::string> AskForPath(const std::string& directory, const std::string& fileName) override
    {
        steps.push_back("ask " + directory + "|" + fileName);
        return answer;
    }
    bool ConfirmSave(const std::string&) override { return answer.has_value(); }
    void ShowSaveError(int error) override { steps.push_back("error " + std::to_string(error)); }
    std::string HomeDirectory(std::string_view server) override { return std::string(server) + "/SYS:HOME"; }
    std::string SystemDirectory() override { return "C:\\SYSTEM"; }
    // Logs the directory before replacing it with the drive's root. A result of 0 stands for no
    // free drive.
    int MapDrive(std::string& directory) override
    {
        steps.push_back("map " + directory);
        directory = "G:\\";
        return freeDrive;
    }
    void ReleaseDrive(int) override { steps.push_back("release"); }
    std::string ToServerForm(const std::string& path) override
    {
        // A path on the drive can be converted only while the drive is mapped, so converting after
        // the release returns it unchanged and fails the test. Before that, "G:\NEW.JOB" loses its
        // first two characters and becomes "FS1/SYS:HOME\NEW.JOB".
        return steps.back() == "release" ? path : "FS1/SYS:HOME" + path.substr(2);
    }
    int Save(const std::string& path, const jobs::QueueJobRecord&) override
    {
        steps.push_back("save " + path);
        return saveError;
    }

    std::optional<std::string> answer = "G:\\NEW.JOB";
    int freeDrive = 7;
    int saveError = 0;
    std::vector<std::string> steps;
};

TEST_F(ScriptSaving, ANewScriptStartsInTheHomeDirectoryAndOutlivesItsDrive)
{
    std::string path;
    SaveJobToScript(*this, "FS1", &path, {});
    EXPECT_THAT(steps, ElementsAre("map FS1/SYS:HOME", "ask G:\\|", "save G:\\NEW.JOB", "release"));
    EXPECT_EQ(path, "FS1/SYS:HOME\\NEW.JOB");
}

TEST_F(ScriptSaving, AFailedSaveKeepsTheCallersPath)
{
    std::string path = "C:\\OLD.JOB";
    saveError = 5;
    // True says that the user chose a path, not that the save worked.
    EXPECT_TRUE(SaveJobToScriptAs(*this, "FS1", &path, {}));
    EXPECT_THAT(steps, ElementsAre("ask C:|OLD.JOB", "save G:\\NEW.JOB", "error 5"));
    EXPECT_EQ(path, "C:\\OLD.JOB");
}

TEST_F(ScriptSaving, CancellingSavesNothing)
{
    std::string path = "FS2/SYS:JOBS\\OLD.JOB";
    answer.reset();
    freeDrive = 0;
    // A script that has a path is only confirmed, not asked for, so this call logs no step. The
    // next finds no free drive and falls back to the system directory, with no drive to release.
    SaveJobToScript(*this, "FS1", &path, {});
    EXPECT_FALSE(SaveJobToScriptAs(*this, "FS1", &path, {}));
    EXPECT_THAT(steps, ElementsAre("map FS2/SYS:JOBS", "ask C:\\SYSTEM|"));
    EXPECT_EQ(path, "FS2/SYS:JOBS\\OLD.JOB");
}

} // namespace
} // namespace twstatus
