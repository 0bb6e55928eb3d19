#pragma once

#include <QString>

#include <optional>

namespace dos {

/// The file that stands in a site's directory while mksite makes the site, and that it removes last: a site that
/// holds it was cut short, and mksite makes it anew.
inline constexpr const char* kUnfinishedSiteMark = "UNFINISHED";

/// What a program tells the operator at its start when there is no usable site; empty when there is one.
std::optional<QString> MissingSiteMessage();

} // namespace dos
