#include "twsnapin/network/product/home_directory.h"

#include "platform/dos/files.h"
#include "platform/dos/profile.h"
#include "twsnapin/network/diagnostics.h"
#include "twsnapin/network/per_site.h"

namespace twnet {
namespace {

constexpr std::size_t kLongestHome = 255;

struct LocalHome {
    std::string server;
    std::string file;
    std::string section;
    std::string key;
};

PerSite<LocalHome> localHome;

std::optional<std::string> ReadLocalHome()
{
    const std::string home = dos::Profile(localHome->file).GetString(localHome->section, localHome->key);
    return home.empty() ? std::nullopt : std::optional(home.substr(0, kLongestHome));
}

std::string HomeFileInServerForm(std::string_view server)
{
    return base::Format("%s/SYS:\\PUBLIC\\TARNWELL.HOM", server);
}

/// The file's bytes count as they stand, a line end too.
std::string HomeFromContent(std::string_view server, std::string_view content)
{
    const std::string_view text = content.substr(0, std::min(content.find('\0'), kLongestHome));
    if (text.find('/') != text.npos)
        return std::string(text);
    return base::Format("%s/%s", server, text).substr(0, kLongestHome);
}

nw::Code Store(std::string& setting, MaybeText text)
{
    if (!text)
        return kMissingArgument;
    setting = *text;
    return nw::kOk;
}

} // namespace

std::optional<std::string> TWGetHomeDirectory(std::string_view server)
{
    if (IsLocalServerName(server))
        return ReadLocalHome();
    const std::string path = HomeFileInServerForm(server);
    const auto content = dos::ReadFile(path);
    if (!content) {
        TracePrintf("TWGetHomeDirectory :Unable to open Tarnwell.hom file.Server Path%s\n", path);
        return std::nullopt;
    }
    if (content->empty()) {
        TracePrintf("TWGetHomeDirectory :File read error\n");
        return std::nullopt;
    }
    return HomeFromContent(server, *content);
}

std::optional<std::string> TWGETHOMEDIRECTORY2(std::string_view server)
{
    if (IsLocalServerName(server)) {
        TraceDetail("TWGetHomeDirectory2 solo logic");
        return ReadLocalHome();
    }
    for (const auto& path : {base::Format("\\\\%s\\SYS\\PUBLIC\\TARNWELL.HOM", server), HomeFileInServerForm(server)}) {
        const auto content = dos::ReadFile(path);
        if (!content) {
            TraceDetail("TWGetHomeDirectory2 could not open %s", path);
            continue;
        }
        if (!content->empty())
            return HomeFromContent(server, *content);
        TraceDetail("TWGetHomeDirectory2 could not read %s", path);
        break;
    }
    return std::nullopt;
}

nw::Code SetLocalServerName(MaybeText name)
{
    return Store(localHome->server, name);
}

nw::Code SetHomeIniFile(MaybeText file)
{
    return Store(localHome->file, file);
}

nw::Code SetHomeIniKey(MaybeText section, MaybeText key)
{
    if (!section || !key)
        return kMissingArgument;
    localHome->section = *section;
    localHome->key = *key;
    return nw::kOk;
}

std::string GetHomeIniFile()
{
    return localHome->file;
}

bool IsLocalServerName(std::string_view name)
{
    return name == localHome->server;
}

} // namespace twnet
