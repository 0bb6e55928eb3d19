#pragma once

#include <QString>

#include <optional>

namespace dos {

/// What a program tells the operator at its start when there is no usable site; empty when there is one.
std::optional<QString> MissingSiteMessage();

} // namespace dos
