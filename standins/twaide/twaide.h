#pragma once

// TWAIDE, through which a test tool reads controls that it could not read from outside. It is absent until such a
// tool installs it.

#include <QStringList>

#include <functional>
#include <optional>
#include <string_view>

namespace twaide {

using Method = std::function<QStringList(int argument)>;

/// Whether the library is present.
bool QAPOPEN();
void QAPREGISTER(const void* window, std::string_view className, std::string_view name, Method method);
/// Withdraws the window's methods.
void QAPCLOSE(const void* window);

// The tool's side.
void SetPresent(bool present);
/// Asks the newest window of that class; empty when none has the method.
std::optional<QStringList> Call(std::string_view className, std::string_view name, int argument = 0);

} // namespace twaide
