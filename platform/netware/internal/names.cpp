#include "platform/netware/internal/names.h"

#include "platform/base/text.h"
#include "platform/netware/directory.h"
#include "platform/netware/network_database.h"

namespace nw::internal {
namespace {

constexpr std::size_t kLongestName = 256;

std::vector<NamePart> SplitAtDots(std::string_view text)
{
    std::vector<NamePart> parts(1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        NamePart& part = parts.back();
        if (text[i] == '\\' && i + 1 < text.size())
            part.name += text[++i];
        else if (text[i] == '.')
            parts.emplace_back();
        else if (text[i] == '=' && part.type.empty())
            part.type = base::ToUpper(std::exchange(part.name, {}));
        else
            part.name += text[i];
    }
    return parts;
}

bool IsBlank(const NamePart& part)
{
    return part.type.empty() && part.name.empty();
}

} // namespace

ParsedName ParseName(std::string_view text)
{
    Require(text.size() <= kLongestName, kIllegalEntryName);
    if (text.empty())
        return {};
    ParsedName name{SplitAtDots(text)};
    if (IsBlank(name.parts.front())) {
        name.fromRoot = true;
        name.parts.erase(name.parts.begin());
    }
    for (; !name.parts.empty() && IsBlank(name.parts.back()); name.parts.pop_back())
        ++name.trailingDots;
    if (!name.parts.empty() && base::EqualsIgnoringCase(name.parts.back().name, ds::kRoot)) {
        name.fromRoot = true;
        name.parts.pop_back();
    }
    for (const NamePart& part : name.parts)
        Require(!part.name.empty(), kIllegalEntryName);
    return name;
}

std::string SpellName(const ParsedName& name, bool typed)
{
    if (name.parts.empty())
        return std::string(ds::kRoot);
    std::string text;
    for (const NamePart& part : name.parts) {
        if (name.fromRoot || !text.empty())
            text += '.';
        if (typed && !part.type.empty())
            text += part.type + '=';
        for (const char byte : part.name) {
            if (byte == '.' || byte == '=' || byte == '\\')
                text += '\\';
            text += byte;
        }
    }
    return text.append(name.trailingDots, '.');
}

std::vector<FullName> Readings(std::string_view text, std::string_view nameContext)
{
    const ParsedName name = ParseName(text);
    if (name.fromRoot)
        return {name.parts};
    const FullName context = ParseName(nameContext).parts;
    Require(name.trailingDots <= context.size(), kIllegalEntryName);
    FullName relative = name.parts;
    relative.insert(relative.end(), context.begin() + static_cast<std::ptrdiff_t>(name.trailingDots), context.end());
    if (name.parts.empty() || name.trailingDots > 0)
        return {relative};
    return {relative, name.parts};
}

ParsedName Abbreviate(FullName name, std::string_view nameContext)
{
    FullName context = ParseName(nameContext).parts;
    while (name.size() > 1 && !context.empty() && base::EqualsIgnoringCase(name.back().name, context.back().name)) {
        name.pop_back();
        context.pop_back();
    }
    return {.parts = name, .trailingDots = context.size()};
}

} // namespace nw::internal
