#include "twsnapin/snapin/messages.h"

namespace twsnapin {
namespace {

ui::Answer Show(std::string_view text, ui::Box buttons)
{
    return ui::MessageBox(nullptr, base::ToQString(text), buttons | ui::Box::Stop,
                          base::ToQString(LoadSnapinText(Text::Caption)));
}

} // namespace

ui::Answer ShowSnapinError(std::string_view text)
{
    return Show(text, ui::Box::Ok);
}

bool AskSnapinQuestion(std::string_view text)
{
    return Show(text, ui::Box::YesNo | ui::Box::DefaultSecond) == ui::Answer::Yes;
}

} // namespace twsnapin
