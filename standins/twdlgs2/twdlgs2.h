#pragma once

// TWDLGS2, the product's library of operator rights.

#include <cstdint>

/// 1 when the user logged in to the server has the numbered right there, else 0; also 0 on any failure.
extern "C" std::uint8_t TWGETUSERPROFILERIGHTS(const char* server, int right);
