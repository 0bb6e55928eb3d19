#include "standins/resources/twres3/twres3.h"

#include "platform/base/format.h"

namespace twres3 {

QString TWLOADSTRING(ui::Id text)
{
    return Resources().Text(text);
}

QString TWGETSTRING(ui::Id text)
{
    return TWLOADSTRING(text);
}

QPixmap TWLOADTREEBITMAP(ui::Id picture)
{
    return Resources().Bitmap(picture);
}

ui::Answer _TARNWELLMSGBOX3(QWidget* owner, ui::Id text, ui::Box style, const QString& insert)
{
    return ui::MessageBox(owner, base::FormatText(TWLOADSTRING(text), insert), style);
}

} // namespace twres3
