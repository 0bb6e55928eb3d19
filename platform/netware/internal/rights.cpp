/*
 * Works out rights to directory objects from the ACL values stored on them and on their
 * containers. Identities lists in whose name a user may act, and Lineage climbs the parents for
 * users and entries alike. EffectiveRights looks up, for each of those identities and for
 * [Public], the nearest assignment along the entry's lineage, and joins the results. IsSupervisor
 * uses both answers to decide about a whole server.
 */
#include "platform/netware/internal/rights.h"

#include "platform/netware/directory.h"
#include "platform/netware/internal/objects.h"

namespace nw::internal {
namespace {

constexpr std::uint32_t kEveryEntryRight = 0x1F;
constexpr std::uint32_t kEveryAttributeRight = 0x2F;
constexpr ObjectId kPublicId = 0;

/// The object, then its containers up to [Root].
std::vector<ObjectId> Lineage(Database& database, ObjectId object)
{
    std::vector<ObjectId> lineage;
    // The count stops the climb if the parents form a loop. Object 0 gives an empty lineage.
    while (object != 0 && std::ranges::count(lineage, object) == 0) {
        lineage.push_back(object);
        object = database.Value<ObjectId>("SELECT parent FROM objects WHERE id = ?", object).value_or(0);
    }
    return lineage;
}

/// The assignment nearest to the object counts, and there one for the attribute itself before one for all.
std::uint32_t AssignedRights(Database& database, ObjectId trustee, const std::vector<ObjectId>& lineage,
                             std::string_view attribute)
{
    // For entry rights both names are the same, so the general lookup can't let an attribute
    // assignment stand in for one.
    const std::string_view general = attribute == ds::kEntryRights ? attribute : ds::kAllAttributesRights;
    for (const ObjectId entry : lineage) {
        for (const std::string_view protectedAttribute : {attribute, general}) {
            // [Public] is stored without a target, so the null is read as 0 to match kPublicId.
            const auto assigned = database.Column<std::uint32_t>(
                "SELECT privileges FROM entry_values "
                "WHERE entry = ? AND attribute = 'ACL' AND text = ? AND coalesce(target, 0) = ?",
                entry, protectedAttribute, trustee);
            // An assignment of no privileges also ends the search. If a container grants 0x1F and
            // the object itself has an assignment of 0 for the same trustee, the result is 0.
            // Several assignments at one level are joined.
            if (!assigned.empty())
                return std::reduce(assigned.begin(), assigned.end(), 0U, std::bit_or());
        }
    }
    return 0;
}

} // namespace

std::vector<ObjectId> Identities(Database& database, ObjectId user)
{
    std::vector<ObjectId> identities = Lineage(database, user);
    // Equality goes one step only: the containers and equalities of these objects are not
    // followed. An id may repeat one from the lineage, which does no harm as rights are joined by
    // OR.
    for (const sql::Row& row :
         database.Query("SELECT member FROM members WHERE object = ?1 AND property = 'SECURITY_EQUALS' UNION "
                        "SELECT target FROM entry_values WHERE entry = ?1 AND attribute = 'Security Equals'",
                        user))
        identities.push_back(row.Get<ObjectId>(0));
    return identities;
}

std::uint32_t EffectiveRights(Database& database, ObjectId subject, ObjectId entry, std::string_view attribute)
{
    std::vector<ObjectId> trustees = Identities(database, subject);
    trustees.push_back(kPublicId);
    const std::vector<ObjectId> lineage = Lineage(database, entry);
    // The nearest assignment is chosen per trustee before joining, so an empty one for the user
    // does not hide what a container or [Public] has.
    const auto rightsTo = [&](std::string_view what) {
        std::uint32_t rights = 0;
        for (const ObjectId trustee : trustees)
            rights |= AssignedRights(database, trustee, lineage, what);
        return rights;
    };

    const std::uint32_t entryRights = rightsTo(ds::kEntryRights);
    const bool supervisor = (entryRights & ds::kEntrySupervisor) != 0;
    if (attribute == ds::kEntryRights)
        return supervisor ? kEveryEntryRight : entryRights;
    const std::uint32_t rights = rightsTo(attribute);
    // The supervisor right to the entry carries over to its attributes, even where an attribute
    // assignment grants less.
    return supervisor || (rights & ds::kAttributeSupervisor) ? kEveryAttributeRight : rights;
}

bool IsSupervisor(Database& database, const Session& session)
{
    if (session.user == 0)
        return false;
    const auto supervisor = FindObject(database, session.server, {"SUPERVISOR"});
    // When there is no SUPERVISOR the search is for 0, which Lineage never yields. A bindery
    // server has entry 0 and thus an empty lineage, so there the second test adds nothing.
    return std::ranges::count(Identities(database, session.user), supervisor.value_or(0)) != 0 ||
           (EffectiveRights(database, session.user, session.server.entry, ds::kEntryRights) & ds::kEntrySupervisor);
}

} // namespace nw::internal
