#include "platform/sqlite/database.h"

#include "testing/core/site_test.h"

#include <csignal>

namespace sql {
namespace {

using testing::ElementsAre;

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
    SqlDatabase() { database.ExecuteScript("CREATE TABLE items(value UNIQUE)"); }

    void Add(const auto& value) { database.Insert("INSERT INTO items VALUES(?)", value); }
    std::vector<int> Numbers() { return database.Column<int>("SELECT value FROM items ORDER BY rowid"); }

    base::HostPath path = base::SiteDirectory() / "items.db";
    Database database{path, OpenMode::Create};
};

TEST_F(SqlDatabase, ValuesComeBackAsTheyWereBound)
{
    const auto echo = [&]<class T>(const T& value) { return database.Value<T>("SELECT ?", value); };
    EXPECT_EQ(echo(0xFFFFFFFFu), 0xFFFFFFFFu);
    EXPECT_EQ(echo(std::string("M\xFCller'); --")), "M\xFCller'); --");
    EXPECT_EQ(echo(twtest::Hex("00 FF 00")), twtest::Hex("00 FF 00"));
    EXPECT_EQ(echo(base::Bytes()), base::Bytes());
    EXPECT_EQ(database.Value<std::string>("SELECT ?", std::string_view()), "");
    EXPECT_EQ(database.Value<int>("SELECT ?", std::optional<int>()), std::nullopt);
}

TEST_F(SqlDatabase, AStatementCanRunInsideItsOwnLoop)
{
    Add(1);
    Add(2);
    std::vector<int> seen;
    for (const Row& row : database.Query("SELECT value FROM items ORDER BY rowid"))
        for (int inner : Numbers())
            seen.push_back(row.Get<int>(0) * 10 + inner);
    EXPECT_THAT(seen, ElementsAre(11, 12, 21, 22));
}

TEST_F(SqlDatabase, OnlyCommittedTransactionsLast)
{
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
    const auto clear = [](const base::HostPath& file, OpenMode mode) {
        return FailureOf([&] { Database(file, mode).Execute("DELETE FROM items"); });
    };
    const auto other = base::SiteDirectory() / "other.db";
    Add(1);
    EXPECT_EQ(FailureOf([&] { Add(1); }), Failure::Constraint);
    EXPECT_EQ(clear(path, OpenMode::ReadOnly), Failure::ReadOnly);
    EXPECT_EQ(clear(other, OpenMode::Existing), Failure::CannotOpen);
    ASSERT_TRUE(base::SaveFile(other, std::string(4096, 'x')));
    EXPECT_EQ(clear(other, OpenMode::Existing), Failure::Damaged);
}

TEST_F(SqlDatabase, AReaderFindsTheOldStateAfterAWriterWasKilled)
{
    Add(1);
    const auto dieWriting = [&] {
        Database writer(path, OpenMode::Existing);
        writer.ExecuteScript("PRAGMA cache_size = 1"); // so that half-done work reaches the file
        Transaction transaction(writer);
        writer.Execute("UPDATE items SET value = zeroblob(1000000)");
        std::raise(SIGKILL);
    };
    GTEST_FLAG_SET(death_test_style, "fast");
    EXPECT_EXIT(dieWriting(), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(Database(path, OpenMode::ReadOnly).Value<int>("SELECT value FROM items"), 1);
}

} // namespace
} // namespace sql
