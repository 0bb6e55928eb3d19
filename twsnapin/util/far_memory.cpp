#include "twsnapin/util/far_memory.h"

#include "platform/base/faults.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <unordered_map>

namespace twnet {
namespace {

std::unordered_map<void*, std::size_t>& BlockSizes()
{
    static std::unordered_map<void*, std::size_t> sizes;
    return sizes;
}

void* NewBlock(std::size_t size)
{
    void* block = std::calloc(std::max<std::size_t>(size, 1), 1);
    if (block)
        BlockSizes()[block] = size;
    return block;
}

} // namespace

void* FarAlloc(std::size_t size)
{
    return base::InjectedFault("FarAlloc") ? nullptr : NewBlock(size);
}

void* FarRealloc(void* block, std::size_t size)
{
    if (!BlockSizes().contains(block) || base::InjectedFault("FarRealloc"))
        return nullptr;
    void* moved = NewBlock(size);
    if (moved) {
        std::memcpy(moved, block, std::min(size, BlockSizes().at(block)));
        FarFree(block);
    }
    return moved;
}

void* FarFree(void* block)
{
    if (BlockSizes().erase(block) == 0)
        return block;
    std::free(block);
    return nullptr;
}

char* FarCopy(std::string_view bytes)
{
    auto* copy = static_cast<char*>(FarAlloc(bytes.size() + 1));
    if (copy)
        bytes.copy(copy, bytes.size());
    return copy;
}

} // namespace twnet
