#pragma once

// How the product's programs are to look when they start against a server. The manager stores this in the server's
// database directory.

#include "platform/base/record_fields.h"

#include <optional>

namespace twdb {

/// Any other number is Normal.
enum class StartMode : std::uint16_t { Normal = 0, AsLastTime = 1, Maximised = 2 };

/// The whole content of one plain file: eleven 16-bit words.
struct JobStatusViewSettings {
    static constexpr std::size_t kSize = 22;
    static constexpr std::string_view kFileName = "TWVIEW.CFG";

    StartMode frameStart = StartMode::Maximised;
    StartMode jobWindowStart = StartMode::Maximised;
    std::uint16_t showToolBar = 0;
    /// When the last window closes.
    std::uint16_t showPaletteAgain = 1;
    std::uint16_t floatPalette = 0;
    /// These belong to the manager.
    std::array<std::uint16_t, 6> otherWords{10, 1, 0, 0, 1, 0};
    base::SourceBytes source;

    static std::optional<JobStatusViewSettings> Decode(base::ByteView bytes);
    base::Bytes Encode() const;
    bool operator==(const JobStatusViewSettings&) const = default;
};

/// Empty when the directory holds no such record.
std::optional<JobStatusViewSettings> TWDBGETSERVERSETTINGS(std::string_view databaseDirectory);

} // namespace twdb
