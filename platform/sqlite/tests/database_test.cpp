/*
 * Tests the database layer on real files: bound values, nested transactions, kinds of failure,
 * disks without room, and what is left when a writer is killed. The fixture keeps a database open
 * on items.db with one unique column, and tests open further connections to that path when they
 * need a second view. The tests on small disks hand back a number, 0 for success, which is checked
 * outside. The crash tests write in a child process and inspect the file from the parent.
 */
#include "platform/sqlite/database.h"

#include "platform/base/unwritten.h"

#include "testing/core/disk_waits.h"
#include "testing/core/full_disk.h"
#include "testing/core/site_test.h"
#include "testing/core/small_disk.h"

#include <csignal>
#include <random>

#include <sys/wait.h>
#include <unistd.h>

namespace sql {
namespace {

using testing::ElementsAre;

// Gives nullopt when the call succeeds. Only an Error is caught; another exception passes through
// and fails the test.
std::optional<Failure> FailureOf(const std::function<void()>& call)
{
    try {
        call();
        return std::nullopt;
    } catch (const Error& error) {
        return error.failure;
    }
}

class SqlDatabase : public twtest::SiteTest {
protected:
    // UNIQUE is what turns a second Add of the same value into a constraint failure.
    SqlDatabase() { database.ExecuteScript("CREATE TABLE items(value UNIQUE)"); }

    void Add(const auto& value) { database.Insert("INSERT INTO items VALUES(?)", value); }
    // Ordering by rowid gives the order of insertion, whatever the values are.
    std::vector<int> Numbers() { return database.Column<int>("SELECT value FROM items ORDER BY rowid"); }

    // Declared before the database, which is constructed from it: members are initialised in the
    // order of their declaration.
    base::HostPath path = base::SiteDirectory() / "items.db";
    base::HostPath volatilePath = base::SiteDirectory() / "volatile.db";
    Database database{path, OpenMode::Create};
};

TEST_F(SqlDatabase, ValuesComeBackAsTheyWereBound)
{
    // The type of the argument is also the type read back, and a bare parameter has no column
    // whose affinity could convert it.
    const auto echo = [&]<class T>(const T& value) { return database.Value<T>("SELECT ?", value); };
    // 4294967295 is beyond a signed 32-bit integer, so the value needs a wider one on its way
    // through SQLite.
    EXPECT_EQ(echo(0xFFFFFFFFu), 0xFFFFFFFFu);
    // The byte FC followed by a plain letter is not valid UTF-8, so text has to pass byte for
    // byte. The quote would end the literal if the value were pasted into the statement.
    EXPECT_EQ(echo(std::string("M\xFCller'); --")), "M\xFCller'); --");
    // The zero bytes would cut the value short if it were handled as a C string.
    EXPECT_EQ(echo(twtest::Hex("00 FF 00")), twtest::Hex("00 FF 00"));
    EXPECT_EQ(echo(base::Bytes()), base::Bytes());
    // A default string_view has a null data pointer, and SQLite binds a null pointer as NULL; the
    // text must still come back as a value, unlike the missing optional below.
    EXPECT_EQ(database.Value<std::string>("SELECT ?", std::string_view()), "");
    EXPECT_EQ(database.Value<int>("SELECT ?", std::optional<int>()), std::nullopt);
}

TEST_F(SqlDatabase, AStatementCanRunInsideItsOwnLoop)
{
    Add(1);
    Add(2);
    std::vector<int> seen;
    // Numbers runs the very same statement text on the same connection. If both loops shared one
    // prepared statement, the inner one would reset the outer. Outer value 1 gives 11 and 12, then
    // 2 gives 21 and 22.
    for (const Row& row : database.Query("SELECT value FROM items ORDER BY rowid"))
        for (int inner : Numbers())
            seen.push_back(row.Get<int>(0) * 10 + inner);
    EXPECT_THAT(seen, ElementsAre(11, 12, 21, 22));
}

TEST_F(SqlDatabase, OnlyCommittedTransactionsLast)
{
    // In the first round the outer transaction is dropped, and the committed inner ones for 1 and
    // 3 go with it; had they stayed, adding 1 again would break the unique constraint. In the
    // second round only the uncommitted 2 is lost.
    for (const bool commitOuter : {false, true}) {
        Transaction outer(database);
        for (const int value : {1, 2, 3}) {
            Transaction inner(database);
            Add(value);
            if (value != 2)
                inner.Commit();
        }
        if (commitOuter)
            outer.Commit();
    }
    EXPECT_THAT(Numbers(), ElementsAre(1, 3));
}

TEST_F(SqlDatabase, FailuresAreToldApart)
{
    // Opening and deleting happen in one call, so a failure in either is caught.
    const auto clear = [](const base::HostPath& file, OpenMode mode) {
        return FailureOf([&] { Database(file, mode).Execute("DELETE FROM items"); });
    };
    const auto other = base::SiteDirectory() / "other.db";
    Add(1);
    EXPECT_EQ(FailureOf([&] { Add(1); }), Failure::Constraint);
    EXPECT_EQ(clear(path, OpenMode::ReadOnly), Failure::ReadOnly);
    // The file does not exist yet, and Existing must not create it.
    EXPECT_EQ(clear(other, OpenMode::Existing), Failure::CannotOpen);
    // A page full of x has no SQLite header, so the file is there but is no database.
    ASSERT_TRUE(base::SaveFile(other, std::string(4096, 'x')));
    EXPECT_EQ(clear(other, OpenMode::Existing), Failure::Damaged);
    {
        // The disk counts as full only inside this block.
        const twtest::FullDisk full;
        EXPECT_EQ(FailureOf([&] { Add(2); }), Failure::Full);
    }
    // The refused 2 has left no trace, and the connection still works after all these failures.
    EXPECT_THAT(Numbers(), ElementsAre(1));
}

TEST_F(SqlDatabase, ADiskWithoutAFreeInodeIsFull)
{
    const base::HostPath disk = base::SiteDirectory() / "disk";
    const auto failed = twtest::OnSmallDisk(disk, {.inodes = 16}, [&] {
        Database items(disk / "items.db", OpenMode::Create);
        items.ExecuteScript("CREATE TABLE items(value)");
        // The table is made first, while files can still be created. The insert then finds
        // items.db in place but no inode for a journal.
        twtest::UseAllInodes(disk);
        return FailureOf([&] { items.Execute("INSERT INTO items VALUES(1)"); }) == Failure::Full ? 0 : 1;
    });
    ASSERT_TRUE(failed.has_value()) << "no disk can be mounted here";
    EXPECT_EQ(*failed, 0);
}

// The runtime directory lies on a small disk of its own, the site on another with room; the attached file lives in
// the runtime directory. Whichever file runs out, the failure is a full disk and names that file's directory.
TEST_F(SqlDatabase, AFullDiskIsNoticedAndNamedForTheFileThatRanOut)
{
    enum Disk { Runtime, Site };
    // A disk is limited by bytes or by inodes, and `takeInodes` says which of them is used up.
    // With a `fileSizeLimit` the disk is not filled at all, so only that limit can stop the
    // insert.
    struct Case {
        const char* name;
        twtest::DiskSize size;
        Disk fills;
        bool takeInodes;
        std::optional<rlim_t> fileSizeLimit;
        base::Shortage shortage;
    };
    const Case cases[] = {
        {"runtime disk full", {.bytes = 1 << 20}, Runtime, false, {}, base::Shortage::Space},
        {"runtime disk without an inode", {.inodes = 64}, Runtime, true, {}, base::Shortage::Inodes},
        {"site disk full", {.bytes = 1 << 20}, Site, false, {}, base::Shortage::Space},
        {"site disk without an inode", {.inodes = 64}, Site, true, {}, base::Shortage::Inodes},
        {"file size limit", {}, Runtime, false, 8192, base::Shortage::FileSize},
    };
    const base::HostPath root = base::SiteDirectory().parent_path();
    for (const Case& test : cases) {
        const base::HostPath disk = root / (test.fills == Runtime ? "runtime" : "small-site");
        // The number tells which check failed: 1 for a failure other than a full disk, 2 for the
        // wrong directory, 3 for the wrong place, 4 for the wrong kind of shortage, 5 for an error
        // anywhere else.
        const auto answer = twtest::OnSmallDisk(disk, test.size, [&] {
            try {
                // Set before the directories below are asked for. In a site case the site is a
                // subdirectory of the same disk, so the file written to must decide which
                // directory is named.
                qputenv("XDG_RUNTIME_DIR", disk.c_str());
                if (test.fills == Site)
                    qputenv("TARNWELL_SITE", (disk / "site").c_str());
                std::filesystem::create_directories(base::SiteDirectory());
                const base::HostPath live = base::RuntimeDirectory() / "live.db";
                Database main(base::SiteDirectory() / "main.db", OpenMode::Create);
                main.AttachVolatile(live, "live");
                main.ExecuteScript(
                    "CREATE TABLE IF NOT EXISTS items(value); CREATE TABLE IF NOT EXISTS live.items(value)");
                // 100000 bytes are well over the 8192 of the file size case, and too many for the
                // free space inside a new database file.
                const char* insert = test.fills == Runtime ? "INSERT INTO live.items VALUES(zeroblob(100000))"
                                                           : "INSERT INTO items VALUES(zeroblob(100000))";
                // Only now, since creating the files and tables above needs room itself.
                if (test.takeInodes)
                    twtest::UseAllInodes(disk);
                else if (!test.fileSizeLimit)
                    twtest::FillDisk(disk);
                const std::optional<twtest::FullDisk> limit =
                    test.fileSizeLimit ? std::make_optional<twtest::FullDisk>(*test.fileSizeLimit) : std::nullopt;
                // Drops anything noted during the preparation, so that LastUnwritten can only
                // speak of the insert.
                base::ForgetUnwritten();
                if (FailureOf([&] { main.Execute(insert); }) != Failure::Full)
                    return 1;
                const auto unwritten = base::LastUnwritten();
                const base::HostPath expected =
                    test.fills == Runtime ? base::RuntimeDirectory() : base::SiteDirectory();
                if (!unwritten || unwritten->directory != std::filesystem::canonical(expected))
                    return 2;
                if (unwritten->place !=
                    (test.fills == Runtime ? base::SuiteDirectory::Runtime : base::SuiteDirectory::Site))
                    return 3;
                return unwritten->shortage == test.shortage ? 0 : 4;
            } catch (const Error& error) {
                fprintf(stderr, "%s\n", error.what());
                return 5;
            }
        });
        ASSERT_TRUE(answer.has_value()) << "no disk can be mounted here";
        EXPECT_EQ(*answer, 0) << test.name;
    }
}

TEST_F(SqlDatabase, AReaderFindsTheOldStateAfterAWriterWasKilled)
{
    Add(1);
    const auto dieWriting = [&] {
        // The child opens a connection of its own, as an SQLite connection must not be used across
        // a fork.
        Database writer(path, OpenMode::Existing);
        writer.ExecuteScript("PRAGMA cache_size = 1"); // so that half-done work reaches the file
        Transaction transaction(writer);
        // A million bytes do not fit in a cache of one page, so part of the update is in the file
        // before any commit.
        writer.Execute("UPDATE items SET value = zeroblob(1000000)");
        std::raise(SIGKILL);
    };
    // The fast style forks at this point, so the child finds the file with the row added above;
    // the threadsafe style would run the test again from its start.
    GTEST_FLAG_SET(death_test_style, "fast");
    EXPECT_EXIT(dieWriting(), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(Database(path, OpenMode::ReadOnly).Value<int>("SELECT value FROM items"), 1);
}

TEST_F(SqlDatabase, ACommitIsForcedOutToTheDiskAndLeavesNoOtherFile)
{
    // SQLite reports synchronous = FULL as the number 2.
    constexpr int kFull = 2;
    EXPECT_EQ(database.Value<int>("PRAGMA synchronous"), kFull);
    Transaction transaction(database);
    Add(1);
    transaction.Commit();
    // The site's volumes are listed as they are, so a journal must not outlast its transaction.
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(base::SiteDirectory()))
        files.push_back(entry.path().filename());
    // volatile.db is missing here because the fixture only names it; no file is made until a test
    // attaches it.
    EXPECT_THAT(files, testing::UnorderedElementsAre("items.db", "workstation"));
}

TEST_F(SqlDatabase, ACommitToAVolatileFileWaitsForNoDisk)
{
    database.AttachVolatile(volatilePath, "live");
    database.ExecuteScript("CREATE TABLE live.items(value)");
    // Counting starts after the table is made, so only the inserts are measured.
    const twtest::DiskWaits waits;
    database.Insert("INSERT INTO live.items VALUES(1)");
    EXPECT_EQ(waits.Count(), 0);
    Add(1);
    // The durable insert shows that the counter does notice waits, which gives the 0 above its
    // meaning.
    EXPECT_GT(waits.Count(), 0);
    EXPECT_EQ(database.Value<int>("SELECT value FROM live.items"), 1);
}

TEST_F(SqlDatabase, AWriterKilledAtAnyMomentLeavesASoundFileWithTheOldOrTheNewRecords)
{
    // Each transaction replaces every row with those of the next generation, and then reports it through the pipe.
    // It writes to the durable file, and then to a volatile one.
    constexpr int kRows = 2000;
    // The lambdas hold it by reference. It is set before the fork, so the child writes to the
    // schema that the parent checks afterwards.
    std::string schema;
    const auto open = [&] {
        auto opened = std::make_unique<Database>(path, OpenMode::Existing);
        opened->AttachVolatile(volatilePath, "live");
        return opened;
    };
    const auto writeForever = [&](int report) {
        const auto writer = open();
        // So that half-done work reaches the file.
        writer->ExecuteScript(("PRAGMA " + schema + ".cache_size = 1").c_str());
        // Generations start at 1 in each round; the first DELETE clears what the round before has
        // left.
        for (int generation = 1;; ++generation) {
            Transaction transaction(*writer);
            writer->Execute("DELETE FROM " + schema + ".items");
            // A row's value tells its generation: the third writes 6000 to 7999, and each of these
            // divided by 2000 gives 3.
            for (int row = 0; row < kRows; ++row)
                writer->Insert("INSERT INTO " + schema + ".items VALUES(?)", generation * kRows + row);
            transaction.Commit();
            // Sent only after the commit, so any number that the parent reads stands for a
            // committed generation.
            if (::write(report, &generation, sizeof generation) != sizeof generation)
                return;
        }
    };
    // In main the table already exists, made by the fixture.
    open()->ExecuteScript("CREATE TABLE live.items(value UNIQUE)");

    // The fixed seed repeats the same delays in each run, though scheduling still shifts the
    // moment of the kill.
    std::minstd_rand random(7);
    std::uniform_int_distribution<int> delayMicroseconds(0, 30'000);
    for (int round = 0; round < 16; ++round) {
        schema = round < 8 ? "main" : "live";
        int pipe[2];
        ASSERT_EQ(::pipe(pipe), 0);
        const pid_t writer = ::fork();
        if (writer == 0) {
            ::close(pipe[0]);
            // No exception may leave the child, or it would go on as a second copy of the test.
            // _exit also skips the destructors of the objects it inherited, the fixture's
            // connection among them.
            try {
                writeForever(pipe[1]);
            } catch (...) {
            }
            ::_exit(1);
        }
        ::close(pipe[1]);
        int committed = 0;
        // Waits for the first commit, so the rows found later are from this round and not from an
        // earlier one.
        ASSERT_EQ(::read(pipe[0], &committed, sizeof committed), sizeof committed);
        ::usleep(delayMicroseconds(random));
        ::kill(writer, SIGKILL);
        int status = 0;
        ::waitpid(writer, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself";
        // Takes the reports still in the pipe; the last is the newest. The loop ends because the
        // parent has closed its own writing end and the child is dead, so the read meets the end
        // of the pipe.
        for (int reported = 0; ::read(pipe[0], &reported, sizeof reported) == sizeof reported;)
            committed = reported;
        ::close(pipe[0]);

        const auto reader = open();
        // Without a schema name the check covers the attached file too.
        EXPECT_EQ(reader->Value<std::string>("PRAGMA integrity_check"), "ok");
        const std::vector<int> values = reader->Column<int>("SELECT value FROM " + schema + ".items ORDER BY value");
        // Has to stop the test on a mismatch, as front and back below need a row.
        ASSERT_EQ(values.size(), std::size_t(kRows)) << schema << " round " << round;
        const int generation = values.front() / kRows;
        // The values are sorted, so if the smallest and the largest belong to one generation, so
        // do all between them.
        EXPECT_EQ(values.back() / kRows, generation);
        // The writer can die between its commit and its report: after a reported 5, finding 5 or 6
        // is right, while 4 would be a lost commit.
        EXPECT_TRUE(generation == committed || generation == committed + 1)
            << "found " << generation << " after " << committed << " was committed";
    }
}

} // namespace
} // namespace sql
