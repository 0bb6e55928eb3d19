/*
 * Feeds a reader many damaged samples, each derived from a seed and a case number, so that a
 * failure can be repeated. RunDamageCases names the case in a global string before it runs, and
 * the signal handlers and sanitizer hooks write that string out when the process is about to stop.
 * An undamaged sample goes first and last, to show that the reader works and that no case has
 * upset it.
 */
#include "testing/damage/tests/damage.h"

#include <gtest/gtest.h>

#include <QScopeGuard>

#include <csignal>
#include <unistd.h>

namespace twtest {
namespace {

using namespace std::string_view_literals;

constexpr int kShortPass = 20'000;
constexpr unsigned kSecondsToHang = 60;
constexpr std::size_t kMostStrikes = 4;
constexpr std::size_t kLongestRun = 300;

/// What chance would seldom find: the limits of numbers, and what means something in a path, a pattern or a line.
constexpr std::string_view kAwkward[] = {"\0\0\0\0"sv,
                                         "\xFF\xFF\xFF\xFF",
                                         "\xFF\xFF\xFF\x7F",
                                         "\0\0\0\x80"sv,
                                         "\xFF\x7F",
                                         "\xFF",
                                         "\x01",
                                         "-1",
                                         "2147483647",
                                         "-2147483648",
                                         "99999999999999999999",
                                         "..\\..\\..\\..\\",
                                         "/../../../../",
                                         "\\\\",
                                         ":",
                                         "%s%n%1",
                                         "\r\n",
                                         "\t\t\t",
                                         "[",
                                         "]",
                                         "=",
                                         "\"",
                                         "<b>&"};

/// Ready for the signal handlers, which may not format.
std::string caseUnderWay;

void NameCase()
{
    [[maybe_unused]] const auto written = write(STDERR_FILENO, caseUnderWay.data(), caseUnderWay.size());
}

void NameCaseAndDie(int signal)
{
    NameCase();
    // With the default action back, the raised signal ends the process, so its status still shows
    // the true cause.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

int Setting(const char* name, int otherwise)
{
    return qEnvironmentVariableIsSet(name) ? qEnvironmentVariableIntValue(name) : otherwise;
}

} // namespace

// The pair is hashed as text, such as "1 7" for seed 1 and case 7. std::hash differs between
// standard libraries, so a case can be repeated only with the same one.
Damage::Damage(std::uint32_t seed, std::uint32_t caseNumber) : harmless_(false)
{
    // Hashed, since the generator's runs from neighbouring seeds are alike.
    random_.seed(std::hash<std::string>()(std::to_string(seed) + ' ' + std::to_string(caseNumber)));
}

std::string Damage::operator()(std::string sample)
{
    // One to four strikes, each on the result of the one before; a harmless object makes none.
    for (std::size_t strikes = harmless_ ? 0 : 1 + Below(kMostStrikes); strikes > 0; --strikes)
        Strike(sample);
    return sample;
}

base::Bytes Damage::operator()(base::ByteView sample)
{
    const std::string damaged = (*this)(std::string(base::AsText(sample)));
    return {damaged.begin(), damaged.end()};
}

void Damage::Strike(std::string& bytes)
{
    // Most strikes keep the length, or few records with a fixed layout would get past their first check.
    enum Kind { Flip, Overwrite, Fill, Splice, CutEnd, CutOut, Extend, Insert };
    // Eight of these twelve entries keep the length: the three flips, the three overwrites, the
    // fill and the splice.
    static constexpr Kind kKinds[] = {Flip, Flip,   Flip,   Overwrite, Overwrite, Overwrite,
                                      Fill, Splice, CutEnd, CutOut,    Extend,    Insert};

    // Headers lie at the front, and count for more than their size.
    const std::size_t at = Below(OneIn(4) ? Below(bytes.size()) : bytes.size());
    // Two nested draws favour short runs: the inner one sets a cap from 1 to 300, the outer one a
    // length from 1 to that cap.
    const std::size_t length = 1 + Below(1 + Below(kLongestRun));
    // Cuts the new text off at the end of the sample: four bytes at position 8 of a sample of 10
    // replace just the last two.
    const auto overwrite = [&](std::string_view with) { bytes.replace(at, with.size(), with, 0, bytes.size() - at); };
    // Drawn even for kinds that do not use it. Adding, dropping or reordering draws changes what
    // every seed and case number stands for.
    const auto anyByte = static_cast<char>(random_());

    // An empty sample has no byte to flip or overwrite, so it can only grow.
    switch (bytes.empty() ? Extend : OneOf(kKinds)) {
    case Flip: bytes[at] = static_cast<char>(bytes[at] ^ (1 << Below(CHAR_BIT))); break;
    case Overwrite: overwrite(OneOf(kAwkward)); break;
    case Fill: overwrite(std::string(length, anyByte)); break;
    // substr makes a copy, so source and target may overlap.
    case Splice: overwrite(bytes.substr(Below(bytes.size()), length)); break;
    case CutEnd: bytes.resize(at); break;
    case CutOut: bytes.erase(at, length); break;
    case Extend: bytes.append(length, anyByte); break;
    case Insert: bytes.insert(at, OneOf(kAwkward)); break;
    }
}

void RunDamageCases(int share, const DamageCase& readOne)
{
    const int seed = Setting("TARNWELL_DAMAGE_SEED", 1);
    // Multiplied before it is divided, and in 64 bits: 20000 cases with a share of 50 give 1000.
    const auto cases = std::int64_t{Setting("TARNWELL_DAMAGE_CASES", kShortPass)} * share / kAllShares;

    std::signal(SIGABRT, NameCaseAndDie);
    std::signal(SIGALRM, NameCaseAndDie);
    // Runs on the early returns of the assertions too, so that no alarm goes off in a later test
    // and no later report carries this case's name.
    const auto done = qScopeGuard([] {
        alarm(0);
        caseUnderWay.clear();
    });
    const auto run = [&](const std::string& name, Damage damage) {
        caseUnderWay = "Stopped at seed " + std::to_string(seed) + ", " + name + '\n';
        // Replaces the alarm of the case before, so each case has the full 60 seconds.
        alarm(kSecondsToHang);
        bool read = false;
        EXPECT_NO_THROW(read = readOne(damage));
        return read;
    };

    ASSERT_TRUE(run("the good sample", {})) << "the good sample is not read";
    int read = 0;
    for (std::uint32_t number = 0; number < cases; ++number) {
        // Counts the damaged samples that were still read. A refusal is no failure; an exception
        // is.
        read += run("case " + std::to_string(number), Damage(seed, number));
        // Stops at the first failure, while the string still names the case that caused it.
        ASSERT_FALSE(testing::Test::HasFailure()) << caseUnderWay;
    }
    EXPECT_TRUE(run("the good sample again", {})) << "the reader has not recovered; seed " << seed;
    std::cout << cases << " cases with seed " << seed << ", " << read << " still read\n";
}

} // namespace twtest

// The sanitizers call these two when they find something.
extern "C" void __asan_on_error()
{
    twtest::NameCase();
}

extern "C" void __ubsan_on_report()
{
    twtest::NameCase();
}
