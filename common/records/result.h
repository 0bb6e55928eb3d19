#pragma once

#include <cstdint>

namespace records {

enum class ResultCode { Unknown, Finished, Cancelled, Failed, Incomplete, Crashed };

/// How a job, a session or a directory ended.
struct Result {
    std::uint16_t word = 0;

    static constexpr Result Of(ResultCode code, int detail = 0)
    {
        return {static_cast<std::uint16_t>(detail << 4 | static_cast<int>(code))};
    }

    /// May be a value beyond the named ones.
    ResultCode Code() const { return static_cast<ResultCode>(word & 0x0F); }
    /// The error number of a session that failed.
    int Detail() const { return word >> 4; }

    bool operator==(const Result&) const = default;
};

} // namespace records
