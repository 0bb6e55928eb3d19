/*
 * Reads the program's texts and pictures, taking a text from TWRES if it has the id and through
 * TWLOADSTRING otherwise.
 */
#include "twstatus/app/support/resources.h"

#include "platform/base/text.h"

namespace twstatus {

const ui::Resources& Twres()
{
    return ui::ResourcesOf("TWRES.DLL");
}

QString LoadTextOrPrompt(ui::Id id)
{
    return Twres().HasText(id) ? Twres().Text(id) : TWLOADSTRING(id);
}

std::string LoadName(Text id)
{
    return base::ToBytes(TWLOADSTRING(id));
}

} // namespace twstatus
