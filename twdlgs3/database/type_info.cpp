/*
 * Turns a type code into the id of the text that names it, and a place in a list into a code. Both
 * directions look up the category in kLists first. The text id is the list's first text plus the
 * place of the code, so the codes must stand in the same order as the text ids. DBMTYPEINFO hands
 * its arguments straight to TextId.
 */
#include "twdlgs3/database/type_info.h"

#include "twres3/ids.h"

#include <algorithm>
#include <span>

namespace twdlgs3 {
namespace {

using twres3::Text;

constexpr std::uint16_t kMediaTypes[] = {0,  1,  2,  3,  4,   5,   6,   7,   8,   9,   33,  34,  35, 36,
                                         37, 38, 39, 51, 129, 130, 131, 132, 133, 193, 194, 195, 196};
/// Of a code that is listed twice, the first place counts.
constexpr std::uint16_t kDensities[] = {0, 19, 4, 5, 15, 16, 17, 18, 21, 30, 31, 0, 20, 21, 140, 144};
constexpr std::uint16_t kDriveTypes[] = {0, 2, 5, 1028, 13, 17, 1040, 0x8000};

/// The texts follow each other as the codes do.
struct CodeList {
    std::uint16_t category;
    std::span<const std::uint16_t> codes;
    Text firstText;
    Text otherwise;
};

constexpr CodeList kLists[] = {
    {DBM_MEDIA_TYPES, kMediaTypes, Text::MediumType0, Text::UnknownType},
    {DBM_DENSITIES, kDensities, Text::DensityDefault, Text::UnknownType},
    {DBM_DRIVE_TYPES, kDriveTypes, Text::DriveType0, Text::DriveTypeOther},
};

const CodeList* ListOf(std::uint16_t category)
{
    const auto* list = std::ranges::find(kLists, category, &CodeList::category);
    return list == std::end(kLists) ? nullptr : list;
}

} // namespace

std::uint16_t CTypeInfo::TextId(std::uint16_t category, std::uint16_t code)
{
    const CodeList* list = ListOf(category);
    // A category without a list is itself the base of its text ids, so the code is added to it.
    if (!list)
        return static_cast<std::uint16_t>(category + code);
    // The search stops at the first match: density 21 gives DensityDefault + 8, although it stands
    // at place 13 too.
    const auto place = std::ranges::find(list->codes, code);
    if (place == list->codes.end())
        return static_cast<std::uint16_t>(list->otherwise);
    return static_cast<std::uint16_t>(static_cast<int>(list->firstText) + (place - list->codes.begin()));
}

std::optional<std::uint16_t> CTypeInfo::CodeAt(std::uint16_t category, std::size_t n)
{
    const CodeList* list = ListOf(category);
    // Repeated codes come out at each of their places, so densities 0 and 11 both give code 0.
    return list && n < list->codes.size() ? std::optional(list->codes[n]) : std::nullopt;
}

} // namespace twdlgs3

uint16_t DBMTYPEINFO(uint16_t category, uint16_t code)
{
    return twdlgs3::CTypeInfo::TextId(category, code);
}
