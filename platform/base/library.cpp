/*
 * Load hands dlopen the path that FindLibrary found in the suite's own directory, and Address
 * looks names up through the handle, which nothing here closes.
 */
#include "platform/base/library.h"

#include "platform/base/faults.h"
#include "platform/base/locations.h"

#include <dlfcn.h>

namespace base {

std::optional<Library> Library::Load(std::string_view name)
{
    const auto file = FindLibrary(name);
    if (!file || InjectedFault("LoadLibrary"))
        return std::nullopt;
    void* handle = dlopen(file->c_str(), RTLD_NOW | RTLD_LOCAL);
    return handle ? std::optional(Library(handle)) : std::nullopt;
}

void* Library::Address(const char* name) const
{
    return dlsym(handle_, name);
}

} // namespace base
