/*
 * Times random look-ups by key in files of two sizes, so that the growth in cost can be compared.
 */
#include "platform/btrieve/file.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <random>

namespace btrieve {
namespace {

constexpr std::size_t kRecordLength = 72;

/// A file whose records are numbered from 1.
struct NumberedFile {
    // The records go in as zero bytes, all through one InsertAll and so in one transaction.
    explicit NumberedFile(std::uint32_t count)
    {
        const base::HostPath path = directory.filePath("NUMBERS.DB").toStdString();
        Create(path, {kRecordLength, {{{{FieldType::AutoIncrement, 0, 4}}}}});
        file.Open(path, OpenMode::Update);
        file.InsertAll(std::vector(count, base::Bytes(kRecordLength)));
    }

    // Declared before the file so that it is destroyed after it: the file closes before its
    // directory is removed.
    QTemporaryDir directory;
    File file;
};

/// Among 1,000,000 records a look-up should cost at most 3 times what it does among 1,000.
void BtrieveGetEqual(benchmark::State& state)
{
    // The library may call this function several times for one size; the static map builds each
    // file only once.
    static std::map<std::uint32_t, NumberedFile> files;
    const auto count = static_cast<std::uint32_t>(state.range(0));
    File& file = files.try_emplace(count, count).first->second.file;

    std::minstd_rand random;
    std::uniform_int_distribution<std::uint32_t> anyNumber(1, count);
    for (auto _ : state) {
        if (file.GetEqual(0, IntegerValue(anyNumber(random))) != Status::Ok) {
            state.SkipWithError("a record was not found");
            break;
        }
    }
}
BENCHMARK(BtrieveGetEqual)->Arg(1'000)->Arg(1'000'000);

} // namespace
} // namespace btrieve
