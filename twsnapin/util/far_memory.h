#pragma once

// The blocks that the utilities hand to C callers. Each is known by its address, so a pointer that is not a live
// block is refused and never reaches the heap.

#include <cstddef>
#include <string_view>

namespace twnet {

/// A zero-filled block, or null. Fault name: "FarAlloc".
void* FarAlloc(std::size_t size);
/// The block, perhaps moved, with any added bytes zero. After a null the old block is still the caller's.
/// Fault name: "FarRealloc".
void* FarRealloc(void* block, std::size_t size);
/// Null when the block was freed, else the pointer itself.
void* FarFree(void* block);

/// A new block that holds the bytes and a NUL after them, or null.
char* FarCopy(std::string_view bytes);

} // namespace twnet
