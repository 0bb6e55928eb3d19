#include "unitdesk/shell/splash_window.h"

#include "unitdesk/shell/main_frame.h"
#include "unitdesk/shell/support/res_library.h"

#include <QScreen>

namespace unitdesk {

CSplashWnd::CSplashWnd()
{
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setPixmap(LoadResBitmap(Bitmap::Splash));
}

void CSplashWnd::Create(QWidget* frame)
{
    setParent(frame, Qt::SplashScreen);
    if (frame->isVisible())
        return CenterWindowOver(this, frame);
    adjustSize();
    move(frame->screen()->availableGeometry().center() - rect().center());
    show();
}

} // namespace unitdesk
