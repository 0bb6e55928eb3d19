#pragma once

// Seeded damage to good samples, and the loop that feeds it to a reader.

#include "platform/base/bytes.h"

#include <functional>
#include <random>

namespace twtest {

/// The choices of one case. They depend only on the seed and the case's number.
class Damage {
public:
    /// Leaves every sample as it is, and always makes the first choice.
    Damage() = default;
    Damage(std::uint32_t seed, std::uint32_t caseNumber);

    /// The sample after a few flips, cuts, extensions and splices.
    std::string operator()(std::string sample);
    base::Bytes operator()(base::ByteView sample);

    std::size_t Below(std::size_t limit) { return harmless_ || limit == 0 ? 0 : random_() % limit; }
    bool OneIn(std::size_t cases) { return Below(cases) == 0; }
    const auto& OneOf(const auto& choices) { return std::data(choices)[Below(std::size(choices))]; }

private:
    void Strike(std::string& bytes);

    bool harmless_ = true;
    std::minstd_rand random_;
};

/// Damages something, has it read, and answers whether the reader made anything of it.
using DamageCase = std::function<bool(Damage&)>;

constexpr int kAllShares = 1000;

/// Runs `share` thousandths of TARNWELL_DAMAGE_CASES. Before and after them the case runs without harm, and must then
/// be read. Whatever ends the run early, be it a sanitizer or a hang, is reported with its seed and case.
void RunDamageCases(int share, const DamageCase& readOne);

} // namespace twtest
