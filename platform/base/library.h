#pragma once

#include <optional>
#include <string_view>

namespace base {

/// One of the suite's libraries, loaded by name. Its code stays in the process until exit, since Qt may still
/// hold static data of it. Fault name: "LoadLibrary".
class Library {
public:
    /// Empty when the library is missing or cannot be loaded.
    static std::optional<Library> Load(std::string_view name);

    /// The export with that name, or null.
    template <class Function>
    Function* Resolve(const char* name) const
    {
        return reinterpret_cast<Function*>(Address(name));
    }

private:
    explicit Library(void* handle) : handle_(handle) {}
    void* Address(const char* name) const;

    void* handle_;
};

} // namespace base
