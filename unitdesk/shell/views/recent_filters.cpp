/*
 * Keeps the recent filters in a linked list, read from the settings on construction and written
 * back on destruction. One section maps each position to a filter's name, and a section named
 * after the position holds that filter's settings. Using a filter moves it to the front, so the
 * order in the list is also the order saved. Values that are read are checked or cut to length,
 * and unusable ones give way to defaults.
 */
#include "unitdesk/shell/views/recent_filters.h"

#include "platform/base/format.h"
#include "platform/ui/controls.h"
#include "unitdesk/shell/support/settings.h"

namespace unitdesk {
namespace {

constexpr std::string_view kListSection = "Recent Filter List";
constexpr std::string_view kSelectionKey = "Select Device Group";
constexpr std::string_view kGroupKey = "Device Group";
constexpr std::string_view kCriterionKey = "Media Name Criteria";
constexpr std::string_view kTextKey = "Media Name Filter";

// Pairs a settings key with the flag it stores. Loading and saving both walk this table, so a new
// flag needs just one new entry.
constexpr std::pair<std::string_view, bool CDeviceFilter::*> kLevelKeys[] = {
    {"Display Adapters", &CDeviceFilter::showAdapters},
    {"Display Devices", &CDeviceFilter::showDevices},
    {"Display Tapes", &CDeviceFilter::showMedia},
};

constexpr std::pair<std::string_view, bool MediaCondition::*> kMediaKindKeys[] = {
    {"Tarnwell Media", &MediaCondition::product},
    {"HSM Media", &MediaCondition::hsm},
    {"Other Media", &MediaCondition::other},
    {"Media Not Allocated", &MediaCondition::unallocated},
};

/// The key of the filter's name in the list, and the section of its settings. Positions count from 1.
std::string PositionName(int position)
{
    // Position 1 gives "Filter1".
    return base::Format("Filter%d", position);
}

// A group name is kept only with OneGroup. OneGroup without a name, or a number that is no known
// selection, gives the default condition.
DeviceCondition LoadDeviceCondition(const base::IniFile& file, const std::string& section)
{
    const auto selection = static_cast<DeviceSelection>(file.GetInt(section, kSelectionKey, 0));
    if (selection == DeviceSelection::Ungrouped)
        return {selection};
    const std::string group = file.GetString(section, kGroupKey).substr(0, DeviceCondition::kLongestGroup);
    return selection == DeviceSelection::OneGroup && !group.empty() ? DeviceCondition{selection, group}
                                                                    : DeviceCondition{};
}

MediaCondition LoadMediaCondition(const base::IniFile& file, const std::string& section)
{
    MediaCondition media;
    const auto criterion = static_cast<NameCriterion>(file.GetInt(section, kCriterionKey, 0));
    // With a number outside the range, the text isn't read either, since it would have no valid
    // criterion to go with it.
    if (criterion >= NameCriterion::BeginsWith && criterion <= NameCriterion::EndsWith) {
        media.criterion = criterion;
        media.text = file.GetString(section, kTextKey).substr(0, MediaCondition::kLongestText);
    }
    // The flag's present value serves as the fallback, so a missing key keeps the default from
    // MediaCondition. A number other than 0 counts as true.
    for (const auto& [key, flag] : kMediaKindKeys)
        media.*flag = file.GetInt(section, key, media.*flag) != 0;
    return media;
}

CDeviceFilter Load(const base::IniFile& file, const std::string& section, std::string name)
{
    CDeviceFilter filter{.name = std::move(name),
                         .devices = LoadDeviceCondition(file, section),
                         .media = LoadMediaCondition(file, section)};
    for (const auto& [key, flag] : kLevelKeys)
        filter.*flag = file.GetInt(section, key, filter.*flag) != 0;
    return filter;
}

void Save(base::IniText& ini, const std::string& section, const CDeviceFilter& filter)
{
    const auto setNumber = [&](std::string_view key, auto value) {
        // Flags and enumerations are both written as plain integers, true as "1", which is the
        // form that GetInt reads back on loading.
        ini.Set(section, key, std::to_string(static_cast<int>(value)));
    };
    // The same string is a key in the list section and the name of the filter's own section.
    ini.Set(kListSection, section, filter.name);
    for (const auto& [key, flag] : kLevelKeys)
        setNumber(key, filter.*flag);
    setNumber(kSelectionKey, filter.devices.selection);
    ini.Set(section, kGroupKey, filter.devices.group);
    setNumber(kCriterionKey, filter.media.criterion);
    ini.Set(section, kTextKey, filter.media.text);
    for (const auto& [key, flag] : kMediaKindKeys)
        setNumber(key, filter.media.*flag);
}

} // namespace

CRecentFilterList::CRecentFilterList()
{
    const base::IniFile file = Settings();
    // AddFilter inserts at the front, so reading runs backwards: with A, B and C saved at 1 to 3,
    // C is added first and A last, which leaves A in front. Positions without a name are skipped.
    for (int position = kCapacity; position >= 1; --position) {
        const std::string section = PositionName(position);
        const std::string name = file.GetString(kListSection, section).substr(0, CDeviceFilter::kLongestName);
        if (!name.empty())
            AddFilter(Load(file, section, name));
    }
}

CRecentFilterList::~CRecentFilterList()
{
    Settings().Edit([this](base::IniText& ini) {
        int position = 0;
        for (const CDeviceFilter& filter : filters_)
            Save(ini, PositionName(++position), filter);
    });
}

CDeviceFilter& CRecentFilterList::AddFilter(CDeviceFilter filter)
{
    // Dropping the last filter ends the life of that object, so pointers to it must not be used
    // after this call.
    if (Count() == kCapacity)
        filters_.pop_back();
    return filters_.emplace_front(std::move(filter));
}

const CDeviceFilter* CRecentFilterList::GetFilterAt(int index) const
{
    return index >= 0 && index < Count() ? &*std::next(filters_.begin(), index) : nullptr;
}

CDeviceFilter* CRecentFilterList::MoveFilterToFront(int index)
{
    if (!GetFilterAt(index))
        return nullptr;
    // Splicing relinks the element without copying it, so pointers to filters stay valid. Index 2
    // turns A, B, C, D into C, A, B, D.
    filters_.splice(filters_.begin(), filters_, std::next(filters_.begin(), index));
    return &filters_.front();
}

CDeviceFilter* CRecentFilterList::FindFilterByName(const std::string& name)
{
    // If the name isn't found, the distance equals Count(), which GetFilterAt rejects, so the
    // result is null.
    const auto found = std::ranges::find(filters_, name, &CDeviceFilter::name);
    return MoveFilterToFront(static_cast<int>(std::distance(filters_.begin(), found)));
}

QString CRecentFilterList::GetFilterMenuText(int index) const
{
    const CDeviceFilter* filter = GetFilterAt(index);
    return filter ? base::FormatText("&%d %s", index + 1, ui::EscapeMnemonics(base::ToQString(filter->name)))
                  : QString();
}

} // namespace unitdesk
