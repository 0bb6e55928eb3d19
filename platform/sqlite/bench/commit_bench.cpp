#include "platform/sqlite/database.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace sql {
namespace {

/// What it costs that a commit waits until the disk holds it: one committed change to a file as it is opened, and the
/// same without that wait.
void SqlCommit(benchmark::State& state)
{
    const QTemporaryDir directory;
    Database database(directory.filePath("items.db").toStdString(), OpenMode::Create);
    database.ExecuteScript("CREATE TABLE items(value INTEGER)");
    database.Execute("INSERT INTO items VALUES(0)");
    if (state.range(0) == 0)
        database.ExecuteScript("PRAGMA synchronous = OFF");
    for (auto _ : state) {
        Transaction transaction(database);
        database.Execute("UPDATE items SET value = value + 1");
        transaction.Commit();
    }
}
BENCHMARK(SqlCommit)->ArgName("waits")->Arg(0)->Arg(1);

} // namespace
} // namespace sql
