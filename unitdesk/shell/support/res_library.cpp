#include "unitdesk/shell/support/res_library.h"

#include "platform/base/text.h"

namespace unitdesk {
namespace {

using PictureByCode = std::uint16_t(std::uint32_t code);
using PictureByCodeAndState = std::uint16_t(std::uint32_t code, std::uint32_t state);

struct Binding {
    const ui::Resources* resources = nullptr;
    QFont normalFont;
    QFont boldFont;
    QFont largeBoldFont;
    PictureByCode* tapeChanger = nullptr;
    PictureByCodeAndState* tapeDrive = nullptr;
    PictureByCode* tape = nullptr;
    PictureByCode* optJukebox = nullptr;
    PictureByCodeAndState* optDrive = nullptr;
    PictureByCode* optPlatter = nullptr;
};

Binding& Bound()
{
    static Binding binding;
    return binding;
}

QFont MakeFont(QFont::Weight weight, int height, int doubleByteHeight)
{
    const bool doubleByte = base::IsDoubleByteSystem();
    QFont font;
    font.setFamilies(doubleByte ? QStringList{"ＭＳ 明朝", "MS Mincho"}
                                : QStringList{"MS Sans Serif", "Liberation Sans"});
    font.setStyleHint(doubleByte ? QFont::Serif : QFont::SansSerif);
    font.setFixedPitch(doubleByte);
    font.setPixelSize(doubleByte ? doubleByteHeight : height);
    font.setWeight(weight);
    return font;
}

std::uint32_t JoinWords(std::uint16_t low, std::uint16_t high)
{
    return std::uint32_t{high} << 16 | low;
}

template <class Chooser, class... Arguments>
QPixmap LoadChosenPicture(Chooser* choose, Arguments... arguments)
{
    return choose ? GetResLibrary().Bitmap(choose(arguments...)) : QPixmap();
}

} // namespace

bool LoadResLibrary()
{
    const auto library = base::Library::Load("UDRES.DLL");
    const ui::Resources* resources = library ? ui::LoadResources(*library) : nullptr;
    if (!resources)
        return false;
    Bound() = {
        .resources = resources,
        .normalFont = MakeFont(QFont::Normal, 11, 13),
        .boldFont = MakeFont(QFont::Bold, 11, 13),
        .largeBoldFont = MakeFont(QFont::Bold, 27, 29),
        .tapeChanger = library->Resolve<PictureByCode>("GetPictureOfTapeChanger"),
        .tapeDrive = library->Resolve<PictureByCodeAndState>("GetPictureOfTapeDrive"),
        .tape = library->Resolve<PictureByCode>("GetPictureOfTape"),
        .optJukebox = library->Resolve<PictureByCode>("GetPictureOfOptJukebox"),
        .optDrive = library->Resolve<PictureByCodeAndState>("GetPictureOfOptDrive"),
        .optPlatter = library->Resolve<PictureByCode>("GetPictureOfOptPlatter"),
    };
    return true;
}

void FreeResLibrary()
{
    Bound() = {};
}

const ui::Resources& GetResLibrary()
{
    static const ui::Resources none;
    return Bound().resources ? *Bound().resources : none;
}

const QFont& GetNormalFont()
{
    return Bound().normalFont;
}

const QFont& GetBoldFont()
{
    return Bound().boldFont;
}

const QFont& GetLargeBoldFont()
{
    return Bound().largeBoldFont;
}

QString LoadResString(Text id)
{
    return GetResLibrary().Text(id);
}

QString LoadResString(Command id)
{
    return GetResLibrary().Text(id);
}

const ui::MenuItems* LoadResMenu(Menu id)
{
    return GetResLibrary().Menu(id);
}

QIcon LoadResIcon(Icon id)
{
    return GetResLibrary().Icon(id);
}

QPixmap LoadResBitmap(Bitmap id)
{
    return GetResLibrary().Bitmap(id);
}

ui::Answer ResMessageBox(Text id, ui::Box style)
{
    return ui::MessageBox(nullptr, LoadResString(id), style);
}

void ResMessageBoxInTurn(Text id, ui::Box style)
{
    ui::MessageBoxInTurn(nullptr, LoadResString(id), style);
}

QPixmap LoadTapeChangerPicture(std::uint32_t code)
{
    return LoadChosenPicture(Bound().tapeChanger, code);
}

QPixmap LoadTapeDrivePicture(std::uint32_t code, std::uint16_t a, std::uint16_t b)
{
    return LoadChosenPicture(Bound().tapeDrive, code, JoinWords(a, b));
}

QPixmap LoadTapePicture(std::uint16_t a, std::uint16_t b)
{
    return LoadChosenPicture(Bound().tape, JoinWords(a, b));
}

} // namespace unitdesk
