#include "twsnapin/setup/schema.h"

#include "platform/netware/schema.h"
#include "twsnapin/network/diagnostics.h"
#include "twsnapin/network/directory/objects.h"

namespace twnet {
namespace {

namespace ds = nw::ds;

nw::Code Define(const std::string& operation, std::string_view className, std::string_view superClass)
{
    const auto context = TWNWDSInit(ContextKind::Root);
    if (Failed(context, operation + " :TWNWDSInit failed %x\n"))
        return context.Error();
    const ds::ClassDefinition definition{std::string(className), ds::kEffectiveClass, {std::string(superClass)}};
    return Traced(Forgiving(nw::kClassExists, ds::DefineClass(definition)),
                  operation + " :NWDSDefineClass failed %x %s\n", className);
}

} // namespace

nw::Code TWModifySchemaForQClass()
{
    const nw::Code code = Define("TWModifySchemaForQClass", kQueueClass, kPrintQueueClass);
    if (code.Ok())
        TracePrintf("TWModifySchemaForQClass : Schema Modification succeeded\n");
    return code;
}

nw::Code TWModifySchemaForQServerClass()
{
    if (const nw::Code code = Define("TWModifySchemaForQServerClass", kQueueServerClass, kPrintServerClass);
        code.Failed())
        return code;
    // They are added afterwards, so that a class that is defined already gets them too.
    for (const char* attribute : {"Security Equals", "Network Address Restriction"}) {
        const nw::Code code = Forgiving(nw::kDuplicateOptional, ds::ModifyClassDef(kQueueServerClass, attribute));
        if (Failed(code, "TWModifySchemaForQServerClass :NWDSModifyClassDef failed %x %s\n", attribute))
            return code;
    }
    TracePrintf("TWModifySchemaForQServerClass : Schema Modification succeeded\n");
    return nw::kOk;
}

nw::Code TWRemoveClassDef(MaybeText className)
{
    if (!className)
        return kMissingArgument;
    const auto context = TWNWDSInit(ContextKind::Root);
    if (Failed(context, "TWRemoveClassDef :TWNWDSInit failed \n"))
        return context.Error();
    const nw::Code code = ds::RemoveClassDef(*className);
    if (code.Failed())
        TracePrintf("TWRemoveClassDef :NWDSRemoveClassDef failed.Class Name =%s.Err = %x\n", *className, code.Bits());
    return code;
}

nw::Code AreProductClassesDefined()
{
    const nw::Code code = IsQueueClassDefined();
    return code.Ok() ? IsServerClassDefined() : code;
}

} // namespace twnet
