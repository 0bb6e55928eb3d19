#pragma once

// The snap-in's texts and boxes. Every box has the stop icon, also one that reports success.

#include "platform/base/format.h"
#include "platform/ui/message_box.h"
#include "twsnapin/network/product/product.h"

namespace twsnapin {

using Text = twnet::ProductText;

/// A text of the library's string table, filled in.
template <class... Arguments>
std::string LoadSnapinText(Text id, const Arguments&... arguments)
{
    return base::Format(twnet::TWPRODUCTSTRING(id), arguments...);
}

ui::Answer ShowSnapinError(std::string_view text);
/// True for Yes. The default is No.
bool AskSnapinQuestion(std::string_view text);

template <class... Arguments>
ui::Answer ShowSnapinError(Text id, const Arguments&... arguments)
{
    return ShowSnapinError(LoadSnapinText(id, arguments...));
}

} // namespace twsnapin
