#include "twsnapin/snapin/schema_commands.h"

#include "twsnapin/network/connection/rights.h"
#include "twsnapin/network/diagnostics.h"
#include "twsnapin/network/directory/objects.h"
#include "twsnapin/setup/schema.h"
#include "twsnapin/snapin/exports.h"
#include "twsnapin/snapin/messages.h"

namespace twsnapin {
namespace {

std::int16_t DefineClass(nw::Code (*define)(), Text failure)
{
    if (!CheckSchemaModificationRights())
        return 0;
    const nw::Code code = define();
    return static_cast<std::int16_t>(ShowSnapinError(code.Ok() ? Text::ClassAdded : failure, code.Bits()));
}

Text RemovalText(nw::Code code, Text otherwise)
{
    switch (code.Bits()) {
    case nw::kOk.Bits(): return Text::ClassRemoved;
    case nw::kNoAccess.Bits(): return Text::NoRightToRemoveClass;
    case nw::kClassInUse.Bits(): return Text::ClassInUse;
    case nw::kNoSuchClass.Bits(): return Text::ClassNotInSchema;
    default: return otherwise;
    }
}

std::int16_t RemoveClass(std::string_view className, Text failure)
{
    if (!CheckSchemaModificationRights())
        return 0;
    const nw::Code code = twnet::TWRemoveClassDef(className);
    return static_cast<std::int16_t>(ShowSnapinError(RemovalText(code, failure), code.Bits()));
}

} // namespace

bool CheckSchemaModificationRights()
{
    using namespace twnet;
    const auto context = TWNWDSInit(ContextKind::Root);
    if (Failed(context, "CheckSchemaModificationRights :TWNWDSInit failed\n"))
        return false;
    const auto user = context->WhoAmI();
    if (Failed(user, "CheckSchemaModificationRights :NWDSWhoAmI failed %x\n"))
        return false;
    if (isUserSupervisor({.type = ConnectionType::Directory, .user = *user}, SupervisorOf::Root))
        return true;
    ShowSnapinError(Text::NoRightToModifySchema);
    return false;
}

} // namespace twsnapin

using namespace twsnapin;

std::int16_t ADDQCLASSDEFINITIONMENUACTIONPROC()
{
    return DefineClass(twnet::TWModifySchemaForQClass, Text::DefineQueueClassFailed);
}

std::int16_t ADDQSCLASSDEFINITIONMENUACTIONPROC()
{
    return DefineClass(twnet::TWModifySchemaForQServerClass, Text::DefineServerClassFailed);
}

std::int16_t REMOVEQCLASSDEFINITIONMENUACTIONPROC()
{
    return RemoveClass(twnet::kQueueClass, Text::RemoveQueueClassFailed);
}

std::int16_t REMOVEQSCLASSDEFINITIONMENUACTIONPROC()
{
    return RemoveClass(twnet::kQueueServerClass, Text::RemoveServerClassFailed);
}
