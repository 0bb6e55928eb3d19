#include "unitdesk/shell/no_server_pane.h"

#include "platform/base/format.h"
#include "platform/base/unwritten.h"
#include "platform/ui/application.h"
#include "unitdesk/shell/support/drawing.h"

namespace unitdesk {

NoServerPane::NoServerPane(bool withPicture) : withPicture_(withPicture)
{
    ShowNotice(true);
}

void NoServerPane::ShowNotice(bool on, bool unwritable)
{
    setAccessibleName(!on ? QString()
                      : unwritable
                          ? base::FormatText(LoadResString(Text::ServerFilesNotWritten), base::UnwrittenFilesText())
                          : LoadResString(Text::NoTapeServer));
    update();
}

void NoServerPane::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), ui::kLightGrey);
    const QString notice = accessibleName();
    if (notice.isEmpty())
        return;

    int margin = 0;
    if (withPicture_) {
        const QPixmap picture = LoadResBitmap(Bitmap::NoTapeServer);
        margin = std::max(0, (width() - picture.width()) / 2);
        DrawBitmapAt(painter, picture, margin, std::max(0, (height() - picture.height()) / 2));
    }
    painter.setFont(GetLargeBoldFont());
    painter.setPen(Qt::black);
    painter.drawText(rect().adjusted(margin, 0, -margin, 0), Qt::AlignCenter | Qt::TextWordWrap, notice);
}

} // namespace unitdesk
