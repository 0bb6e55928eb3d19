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

    painter.setFont(GetLargeBoldFont());
    painter.setPen(Qt::black);
    constexpr int kFlags = Qt::AlignCenter | Qt::TextWordWrap;
    if (withPicture_) {
        const QPixmap picture = LoadResBitmap(Bitmap::NoTapeServer);
        const QRect frame(std::max(0, (width() - picture.width()) / 2), std::max(0, (height() - picture.height()) / 2),
                          picture.width(), picture.height());
        // The picture leaves its middle free for the text, between the machines at the top and the line below.
        const QRect middle =
            frame.adjusted(picture.width() / 14, picture.height() / 3, -picture.width() / 14, -picture.height() / 8);
        // A longer notice, such as one that names a directory, takes the whole pane rather than cover the picture.
        if (painter.boundingRect(middle, kFlags, notice).height() <= middle.height()) {
            DrawBitmapAt(painter, picture, frame.left(), frame.top());
            painter.drawText(middle, kFlags, notice);
            return;
        }
    }
    painter.drawText(rect().adjusted(8, 8, -8, -8), kFlags, notice);
}

} // namespace unitdesk
