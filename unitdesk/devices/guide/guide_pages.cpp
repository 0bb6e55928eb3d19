/*
 * Holds the guide as a graph in one constant table, in which pages link to each other by number.
 * The order of the rows is therefore free, but a number may occur only once, since FindGuidePage
 * stops at the first match. CGuidePage reads next[0] unchecked, so each row needs at least one way
 * on, and kCloseGuide there marks the end of a path. The back of a later row must name the page
 * that leads to it, or Back and Next would not retrace each other.
 */
#include "unitdesk/devices/guide/guide_pages.h"

namespace unitdesk {
namespace {

// The order must match the first page's choices, as a topic is the index of the radio button to
// check. From page 385, whose topic is kMove, Enter reopens page 324 with choice 2, loading or
// unloading, checked.
enum Topic { kFormat, kErase, kMove, kExchange };

// Shared by pages 325 and 332, where formatting and erasing begin alike.
constexpr char kSelectMedium[] = "In the device tree, select the medium, or the drive that holds it.";
constexpr char kSelectChanger[] = "In the device tree, select the changer.";

// clang-format off
const std::vector<GuidePageInfo> kPages = {
    {kFirstGuidePage, kFormat, {}, kCloseGuide,
     {{325, "&Format a medium"}, {332, "&Erase a medium"}, {381, "&Load or unload a drive"}, {382, "&Import or export a medium"}},
     "This guide shows the common tasks step by step. What do you want to do?"},

    {325, kFormat, Bitmap::GuideSelectMedium, 324, {{326}}, kSelectMedium},
    {326, kFormat, Bitmap::GuideChooseCommand, 325, {{329}}, "Choose Format from the menu or the device bar."},
    {329, kFormat, Bitmap::GuideFormat, 326, {{379}}, "Type a name and choose a pool. Check the serial number and the expiry date, then click OK."},
    {379, kFormat, {}, 329, {{kCloseGuide}}, "A message reports the result, and the tree shows the medium under its new name. It is ready for backups."},

    {332, kErase, Bitmap::GuideSelectMedium, 324, {{333}}, kSelectMedium},
    {333, kErase, Bitmap::GuideChooseCommand, 332, {{335}}, "Choose Erase from the menu or the device bar."},
    {335, kErase, Bitmap::GuideErase, 333, {{380}}, "Choose how much to erase: the header, the header and the serial number, or the whole tape. Then click OK."},
    {380, kErase, {}, 335, {{kCloseGuide}}, "A message reports the result, and the tree shows the medium as blank. What was on it cannot be restored."},

    {381, kMove, Bitmap::GuideSelectChanger, 324, {{383}}, kSelectChanger},
    {383, kMove, {}, 381, {{385, "From a &slot into a drive"}, {388, "From a &drive back to its slot"}}, "Which way is the medium to go?"},
    {385, kMove, Bitmap::GuideSlotMedium, 383, {{386}}, "Choose Load, and pick the medium from the list of slots."},
    {386, kMove, Bitmap::GuideLoad, 385, {{387}}, "Pick an empty drive, or leave the choice to the tape server."},
    {387, kMove, {}, 386, {{kCloseGuide}}, "The medium now shows under its drive. Its slot stays reserved for it."},
    {388, kMove, Bitmap::GuideDriveMedium, 383, {{389}}, "Choose Eject, and pick the medium that is to leave its drive."},
    {389, kMove, Bitmap::GuideUnload, 388, {{390}}, "Click OK. The changer takes the medium back to the slot that it came from."},
    {390, kMove, {}, 389, {{kCloseGuide}}, "The medium shows in its slot again, and the drive is free."},

    {382, kExchange, Bitmap::GuideSelectChanger, 324, {{384}}, kSelectChanger},
    {384, kExchange, {}, 382, {{391, "&Into the changer"}, {394, "&Out of the changer"}}, "Which way is the medium to go?"},
    {391, kExchange, Bitmap::GuidePort, 384, {{392}}, "Put the medium into the changer's import/export port."},
    {392, kExchange, {}, 391, {{393}}, "Choose Import and pick a free slot. If the medium is a cleaning tape, tick the box. Then click OK."},
    {393, kExchange, Bitmap::GuideImported, 392, {{kCloseGuide}}, "The changer takes the medium in, and the tree shows it in its slot."},
    {394, kExchange, Bitmap::GuideExportMedium, 384, {{395}}, "Choose Export, and pick the medium from the list of slots."},
    {395, kExchange, {}, 394, {{396}}, "Click OK. The changer moves the medium to its import/export port."},
    {396, kExchange, Bitmap::GuideExported, 395, {{kCloseGuide}}, "Take the medium out of the port. Its slot is free for another."},
};
// clang-format on

} // namespace

const GuidePageInfo& FindGuidePage(int page)
{
    // An unknown page makes find answer end(), so the index equals the number of rows, 25, and
    // at() throws instead of reading past the table. Page 324 gives index 0.
    return kPages.at(std::ranges::find(kPages, page, &GuidePageInfo::page) - kPages.begin());
}

} // namespace unitdesk
