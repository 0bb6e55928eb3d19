#include "twstatus/app/about_dialog.h"

#include "platform/ui/application.h"
#include "platform/ui/controls.h"
#include "platform/ui/layout.h"
#include "twstatus/app/support/resources.h"
#include "twstatus/controls/bitmap/bitmap_window.h"

namespace twstatus {
namespace {

constexpr int kTemplate = 1101;
constexpr int kPicture = 1192;

} // namespace

CJSAboutDlg::CJSAboutDlg(QWidget* parent) : Dialog(kTemplate, TWLOADSTRING(Text::AboutCaption), parent)
{
    using namespace ui;
    // A close box would do nothing.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* picture = Control<CJSBitmapWnd>(kPicture);
    picture->CreateBitmapWindow({}, this);
    picture->setMinimumSize(picture->sizeHint());
    auto* name = new QLabel("Tarnwell 6.0 Job Status");
    name->setFont(SystemFont());
    SetLayout(this, Column{
                        picture,
                        name,
                        Note{"Shows how the jobs on your Tarnwell servers went, with their messages and sessions."},
                        Buttons{OkButton()},
                    });
}

} // namespace twstatus
