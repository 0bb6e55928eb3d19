#include "help/navigate/about_box.h"

#include "help/navigate/contents.h"
#include "navres/ids.h"
#include "platform/ui/layout.h"
#include "platform/ui/resources.h"

#include <QScreen>

namespace navigate {

TAboutBox::TAboutBox(const help::TextFile& texts, QWidget* parent) : ui::Dialog(2, "About", parent)
{
    setWindowFlag(Qt::WindowStaysOnTopHint);
    FormCreate(texts);
    // The order matters: the size follows from the finished layout, and the centring in the next
    // line uses that size.
    adjustSize();
    move(screen()->geometry().center() - rect().center());
}

void TAboutBox::FormCreate(const help::TextFile& texts)
{
    using namespace ui;
    auto* picture = new QLabel;
    picture->setPixmap(navres::Resources().Icon(navres::Icon::Program).pixmap(64));
    const Note ProductName{texts.Line(kTitle)};
    const Note Version{texts.Line(kVersion)};
    const Note Copyright{texts.Line(kCopyright)};
    const Note Comments{texts.Line(kComments) + " Written by the Tarnwell developers."};
    QPushButton* OKButton = OkButton(texts.Line(kOkCaption));
    SetLayout(this, Column{Row{picture, Column{ProductName, Version, Copyright, Comments}}, Buttons{OKButton}});
}

} // namespace navigate
