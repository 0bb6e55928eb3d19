#pragma once

// TWDLGS2, the product's library of operator rights.

#include <cstdint>

/// The device rights of an operator's profile, by their numbers there.
enum class ProfileRight : int {
    Erase = 45,
    Format = 46,
    Copy = 47,
    Assign = 48,
    Compare = 49,
    Retension = 50,
    Load = 51,
    Eject = 52,
    Clean = 53,
    Compression = 54,
    Import = 55,
    Export = 56,
    Mount = 57,
    Dismount = 58,
    Configure = 59,
};

/// 1 when the user logged in to the server has the numbered right there, else 0; also 0 on any failure.
extern "C" std::uint8_t TWGETUSERPROFILERIGHTS(const char* server, int right);
