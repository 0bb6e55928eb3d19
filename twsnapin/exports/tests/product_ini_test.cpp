#include "twsnapin/exports/tests/utilities_test.h"

namespace {

using twtest::Buffer;
using ProductIni = twtest::UtilitiesTest;

TEST_F(ProductIni, IsReadAndWrittenOnceItIsNamed)
{
    EXPECT_EQ(NWSETTWINISTRING("Main", "Rate", "7"), 0);
    EXPECT_EQ(NWGETTWINIVALUE("Main", "Rate", 5), 5);

    EXPECT_STREQ(NWSETTWFILEINI("C:\\HOST.INI"), "C:\\HOST.INI");
    EXPECT_STREQ(NWSETTWFILEINI(nullptr), "");
    EXPECT_EQ(NWSETTWINISTRING("Main", "Rate", "7"), 1);
    EXPECT_EQ(NWGETTWINIVALUE("Main", "Rate", 5), 7);

    Buffer value("", TW_INI_VALUE_SIZE);
    NWSETTWINISTRING("Main", "Rate", std::string(300, 'x').c_str());
    EXPECT_EQ(NWGETTWINISTRING("Main", "Rate", nullptr, value), 127);
    NWSETTWINISTRING("Main", "Rate", "");
    EXPECT_EQ(NWGETTWINISTRING("Main", "Rate", "default", nullptr), 0);
    NWSETTWINISTRING("Main", "Rate", nullptr);
    EXPECT_EQ(NWGETTWINISTRING("Main", "Rate", "default", nullptr), 7);
}

TEST_F(ProductIni, DirectoriesDefaultToTheProgramDirectory)
{
    site::AddLocalFile("C:\\HOST.INI", "[Paths]\nLog=C:\\LOGS\n");
    NWSETTWFILEINI("C:\\HOST.INI");
    NWSETTWPROGRAMDIR("C:\\HOST");
    NWSETTWPATHINI("Paths");
    NWSETTWLOGINI("Log");
    EXPECT_EQ(TWFSTRLEN(NWSETTWQUEUEINI(std::string(300, 'q').c_str())), 19);

    Buffer log, queue;
    EXPECT_EQ(NWGETTWLOGDIR(log), 7);
    NWGETTWQUEUEDIR(queue);
    EXPECT_EQ(log.Text(), "C:\\LOGS");
    EXPECT_EQ(queue.Text(), "C:\\HOST");
}

TEST_F(ProductIni, TheMailDirectoryIsLocalOrOnTheServer)
{
    site::AddLocalFile("C:\\HOST.INI", "[User]\nMail=C:\\MAIL\n");
    NWSETTWFILEINI("C:\\HOST.INI");
    NWSETUSERDIRECTORY("User", "Mail");
    NWSETLOCALSTRING("Local");
    Buffer directory;
    EXPECT_EQ(NWGETMAILDIRECTORY("Local", directory), 7);
    EXPECT_EQ(directory.Text(), "C:\\MAIL");
    EXPECT_EQ(NWGETMAILDIRECTORY("LOCAL", directory), 0);

    const site::Server server = site::AddServer("FS1").AddUser("PAT").Attach();
    EXPECT_EQ(NWGETMAILDIRECTORY("FS1", directory), 0);
    server.LogIn("PAT");
    EXPECT_EQ(NWGETMAILDIRECTORY("FS1", directory), 1);
    EXPECT_EQ(directory.Text(), "FS1/SYS:MAIL\\" + QString::number(server.UserId("PAT"), 16).toStdString());
}

TEST_F(ProductIni, ServerDirectoriesFollowTheHomeAndNeverStaleBytes)
{
    const site::Server server = site::AddServer("FS1").LogIn();
    Buffer home, database;
    EXPECT_EQ(NWGETTWHOMEDIRECTORYBYSERVER("FS1", home), 1);
    EXPECT_EQ(NWGETTWDATABASEDIRECTORYBYCONNID(server.Connection(), database), 1);
    EXPECT_EQ(home.Text(), "untouched");
    EXPECT_EQ(database.Text(), "\\DATABASE");

    server.InstallProduct("SYS:TARNWELL");
    NWGETTWHOMEDIRECTORYBYCONNID(server.Connection(), home);
    NWGETTWDATABASEDIRECTORYBYSERVER("FS1", database);
    EXPECT_EQ(home.Text(), "FS1/SYS:TARNWELL");
    EXPECT_EQ(database.Text(), "FS1/SYS:TARNWELL\\DATABASE");
}

} // namespace
