#include "twsnapin/exports/arguments.h"

#include "twsnapin/util/far_memory.h"

namespace twnet::exports {

InPlace::~InPlace()
{
    copy_.resize(Text(text_).size());
    if (copy_ != Text(text_))
        copy_.copy(text_, copy_.size());
}

char* AppendToFarList(char* list, const StringList& entries)
{
    StringList whole = UnpackStringList(list);
    for (const std::string& entry : entries)
        twnet::EXPANDSTRINGLIST(whole, entry);
    const std::string packed = PackStringList(whole);
    auto* block = static_cast<char*>(list ? FarRealloc(list, packed.size()) : FarAlloc(packed.size()));
    if (block)
        packed.copy(block, packed.size());
    return block;
}

} // namespace twnet::exports
