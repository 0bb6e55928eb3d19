#include "standins/site/builder.h"
#include "testing/core/site_test.h"

#include <QProcess>
#include <QRegularExpression>

namespace {

class Library : public twtest::SiteTest {
protected:
    static base::HostPath BesideTests(std::string_view name)
    {
        return base::LibraryDirectory().parent_path() / "tests" / name;
    }

    static QStringList ExportedNames()
    {
        const auto script = QString::fromStdString(base::LoadFile(BesideTests("twsnapin_exports.map")).value());
        QStringList names;
        for (const auto& line :
             QRegularExpression(R"(^\s*(\w+);$)", QRegularExpression::MultilineOption).globalMatch(script))
            names << line.captured(1);
        return names;
    }

    static QStringList OutputOf(const QString& program, const QStringList& arguments)
    {
        QProcess process;
        process.start(program, arguments);
        EXPECT_TRUE(process.waitForFinished() && process.exitStatus() == QProcess::NormalExit);
        EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
        return QString(process.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    }

    const QString library = base::FindLibrary("TWSNAPIN.DLL").value().c_str();
};

TEST_F(Library, ACallerInCResolvesEveryExportAndWalksTheServers)
{
    site::AddServer("A").InstallProduct().RunEngine().LogIn();
    site::AddServer("B").InstallProduct().HoldSemaphore(site::kEngineSemaphore, 2).LogIn();
    site::AddServer("C").LogIn();
    EXPECT_THAT(OutputOf(BesideTests("twsnapin_c_caller").c_str(), QStringList(library) + ExportedNames()),
                testing::ElementsAre("A", "B"));
}

TEST_F(Library, ShowsNothingButItsExports)
{
    EXPECT_THAT(OutputOf("nm", {"--dynamic", "--defined-only", "--just-symbols", library}),
                testing::UnorderedElementsAreArray(ExportedNames()));
}

} // namespace
