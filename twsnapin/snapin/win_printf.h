#pragma once

#include "platform/base/format.h"
#include "platform/ui/message_box.h"

#include <optional>

namespace twsnapin {

/// Shows at most 255 characters of a formatted message. A null owner is the active window.
template <class... Arguments>
ui::Answer WinPrintf(QWidget* owner, const std::optional<QString>& caption, ui::Box style, const QString& pattern,
                     const Arguments&... arguments)
{
    constexpr qsizetype kLongestMessage = 255;
    const QString message = base::FormatText(pattern, arguments...).left(kLongestMessage);
    return ui::MessageBox(owner, message, style, caption.value_or("WinPrintf..."));
}

} // namespace twsnapin
