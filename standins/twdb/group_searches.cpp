// The searches of groups and their members, over the AppleTalk nodes that the selected database knows.

#include "platform/base/bytes.h"
#include "standins/twdb/control.h"
#include "standins/twdb/listings.h"

namespace twdb {
namespace {

using Names = std::vector<std::string>;

/// "member@group" as its two parts; a name without a group has an empty one.
std::pair<std::string, std::string> Parts(const std::string& name)
{
    const std::size_t at = name.find('@');
    return {name.substr(0, at), at == name.npos ? "" : name.substr(at + 1)};
}

/// Each group once, in order.
Names Groups()
{
    std::set<std::string> groups;
    for (const std::string& name : TWDBGETLIST(ListKind::Members))
        groups.insert(Parts(name).second);
    groups.erase("");
    return {groups.begin(), groups.end()};
}

Names Members(std::string_view group)
{
    Names members;
    for (const std::string& name : TWDBGETLIST(ListKind::Members)) {
        if (const auto [member, itsGroup] = Parts(name); itsGroup == group)
            members.push_back(member);
    }
    return members;
}

/// The one search that can be open. With a group it finds that group's members, without one the groups.
struct Search {
    bool open = false;
    std::optional<std::string> group;
    Names names;
    std::size_t next = 0;
    std::function<void(const FindCall&)> observer;
};

Search& TheSearch()
{
    static Search search;
    return search;
}

void Start(std::optional<std::string_view> group)
{
    Search& search = TheSearch();
    search.names = group ? Members(*group) : Groups();
    search.group = group ? std::optional<std::string>(*group) : std::nullopt;
    search.next = 0;
    search.open = true;
}

bool FindNext(FindStep step, std::optional<std::string_view> group, std::span<std::uint8_t> buffer)
{
    Search& search = TheSearch();
    const bool found = search.open && search.group == group && search.next < search.names.size();
    if (found && !buffer.empty())
        base::RecordWriter(buffer).Text(0, buffer.size(), search.names[search.next]);
    if (found)
        ++search.next;
    if (search.observer)
        search.observer({step, std::string(group.value_or("")), buffer.size(), found});
    return found;
}

} // namespace

void ObserveFinds(std::function<void(const FindCall&)> observer)
{
    TheSearch().observer = std::move(observer);
}

bool TWDBFINDFIRST(std::span<std::uint8_t> buffer)
{
    Start(std::nullopt);
    return FindNext(FindStep::First, std::nullopt, buffer);
}

bool TWDBFINDNEXT(std::span<std::uint8_t> buffer)
{
    return FindNext(FindStep::Next, std::nullopt, buffer);
}

bool TWDBFINDFIRSTONSERVER(std::string_view group, std::span<std::uint8_t> buffer)
{
    Start(group);
    return FindNext(FindStep::FirstOnServer, group, buffer);
}

bool TWDBFINDNEXTONSERVER(std::string_view group, std::span<std::uint8_t> buffer)
{
    return FindNext(FindStep::NextOnServer, group, buffer);
}

void TWDBFINDCLOSE()
{
    Search& search = TheSearch();
    search.open = false;
    search.names = {};
    if (search.observer)
        search.observer({FindStep::Close, {}, 0, false});
}

} // namespace twdb
