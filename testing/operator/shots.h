#pragma once

namespace twtest {

/// With TARNWELL_SHOTS=<directory> set, saves a PNG of every visible window. There is one file for each dialog, page
/// and box, however many tests meet it; other windows get one for each test, in their last state.
void SaveShots();

} // namespace twtest
