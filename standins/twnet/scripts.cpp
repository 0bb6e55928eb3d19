#include "standins/twnet/scripts.h"

#include "platform/dos/files.h"
#include "twsnapin/network/product/product.h"

namespace twnet {

std::optional<jobs::JobScript> TWLOADQUEUEJOBFROMSCRIPT2(std::string_view path)
{
    const auto file = dos::ReadFile(path);
    auto script = file ? jobs::JobScript::Decode(base::AsBytes(*file)) : std::nullopt;
    return script && IsUsableScript(script->header) ? script : std::nullopt;
}

int TWSAVEQUEUEJOBTOSCRIPT2(std::string_view path, const jobs::QueueJobRecord& job)
{
    jobs::JobScript script{.job = job};
    if (const auto earlier = TWLOADQUEUEJOBFROMSCRIPT2(path); earlier && earlier->job.type == job.type)
        script.header = earlier->header;
    return dos::WriteFile(path, base::AsText(script.Encode())).Bits();
}

bool IsUsableScript(const jobs::JobScriptHeader& header)
{
    return header.SuitsProduct(TWCONFIGURATION(ConfigurationItem::FsAdvertisements));
}

} // namespace twnet
