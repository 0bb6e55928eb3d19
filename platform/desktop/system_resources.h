#pragma once

namespace desktop {

/// How much is left, in percent, of the handles that the system allows this program.
/// Fault name: "GetFreeSystemResources", whose code becomes the answer.
int GetFreeSystemResources();

} // namespace desktop
