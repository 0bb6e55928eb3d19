#include "twsnapin/network/directory/search.h"

#include "twsnapin/network/diagnostics.h"

namespace twnet {
namespace {

namespace ds = nw::ds;

nw::Result<std::string> BareName(const ds::Context& context, std::string_view fullName)
{
    auto typeless = ds::RemoveAllTypes(fullName);
    if (Failed(typeless, "TWEnumDSObjInContext :NWDSRemoveAllTypes failed.return %x :\n"))
        return typeless;
    auto name = context.AbbreviateName(*typeless);
    if (Failed(name, "TWEnumDSObjInContext :NWDSAbbreviateName failed.return %x :\n"))
        return name;
    return name->substr(0, name->find('.'));
}

} // namespace

nw::Result<StringList> TWENUMSERVERSINCURDSTREE()
{
    const auto context = TWNWDSInit(ContextKind::Root);
    if (Failed(context, "TWNWDSInit Failed.\n"))
        return kSetupFailed;
    const auto entries = context->Search(ds::kRoot, ds::Scope::Subtree, "Server", ds::ClassMatch::AnyClass);
    if (Failed(entries, "NWDSPutFilter Failed end %x.\n"))
        return entries.Error();
    StringList names;
    std::ranges::transform(*entries, std::back_inserter(names), &ds::Entry::name);
    return names;
}

FoundObjects TWENUMDSOBJINCONTEXT(std::string_view container, ds::Scope scope, std::string_view className)
{
    const auto context = TWNWDSInit(ContextKind::TypelessRoot);
    if (Failed(context, "TWNWDSInit failed %x\n"))
        return {context.Error()};
    // The directory takes an empty class for any class.
    if (className.empty())
        return {};
    const auto entries = context->Search(container, scope, className, ds::ClassMatch::BaseClass);
    if (Failed(entries, "TWEnumDSObjInContext :NWDSSearch failed %x\n"))
        return {entries.Error()};
    StringList names;
    for (const ds::Entry& entry : *entries) {
        const auto name = BareName(*context, entry.name);
        if (!name)
            return {name.Error(), names};
        names.push_back(*name);
    }
    return {nw::kOk, names};
}

} // namespace twnet
