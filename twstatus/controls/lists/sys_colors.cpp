/*
 * Keeps one table of system colours for its users and draws sunken or raised edges from it. The
 * first `AcquireSysColors` decides by the primary screen whether the colours are on and fills the
 * table; the last `ReleaseSysColors` turns them off. Refreshing and `CtlColorFace` depend on that
 * switch, whereas the edge functions draw from the table whatever its state.
 */
#include "twstatus/controls/lists/sys_colors.h"

#include <QGuiApplication>
#include <QScreen>

namespace twstatus {
namespace {

constexpr QRgb kBlack = qRgb(0, 0, 0);
constexpr QRgb kMidGrey = qRgb(128, 128, 128);
constexpr int kLeastColourBits = 4;
constexpr QSize kCoarseScreen(640, 350);

struct {
    int users = 0;
    bool on = false;
    SysColorTable table{};
} shared;

} // namespace

SysColorTable ReadSysColors(const QPalette& palette)
{
    const auto active = [&](QPalette::ColorRole role) { return palette.color(QPalette::Active, role).rgb(); };
    const QRgb face = active(QPalette::Button);
    QRgb greyText = palette.color(QPalette::Disabled, QPalette::Text).rgb();
    // Grey that equals black or the face would not stand out. Mid grey replaces it, or black where
    // the face is itself mid grey.
    if (greyText == kBlack || greyText == face)
        greyText = face == kMidGrey ? kBlack : kMidGrey;
    // The order must match `SysColor`, whose values index this table.
    return {active(QPalette::Light),
            face,
            active(QPalette::Dark),
            active(QPalette::ButtonText),
            active(QPalette::Base),
            active(QPalette::Text),
            greyText,
            active(QPalette::Shadow)};
}

bool ScreenShows3D(int colourBits, QSize size)
{
    // A 640 by 350 screen is refused however many colours it has.
    return colourBits >= kLeastColourBits && size != kCoarseScreen;
}

bool AcquireSysColors()
{
    // Later users get the first one's answer without another look at the screen. A user counts
    // even when the answer is false.
    if (++shared.users == 1) {
        const QScreen* screen = QGuiApplication::primaryScreen();
        shared.on = screen && ScreenShows3D(screen->depth(), screen->size());
        // `on` must be set before this, or the refresh returns without reading.
        RefreshSysColors(true);
    }
    return shared.on;
}

bool ReleaseSysColors()
{
    // The test for zero keeps a release after `FreeSysColors` from making the count negative,
    // which would stop the next user from counting as the first.
    if (shared.users > 0 && --shared.users == 0)
        shared.on = false;
    return true;
}

bool FreeSysColors()
{
    shared.users = 0;
    shared.on = false;
    return true;
}

bool RefreshSysColors(bool force)
{
    if (!shared.on)
        return false;
    if (const SysColorTable candidate = ReadSysColors(QGuiApplication::palette()); force || candidate != shared.table)
        shared.table = candidate;
    // True also when the colours had not changed.
    return true;
}

const SysColorTable& CurrentSysColors()
{
    return shared.table;
}

void DrawRectEdges(QPainter& painter, const QRect& rect, SysColor upperLeft, SysColor lowerRight, unsigned edges)
{
    const auto strip = [&](Edge edge, SysColor colour, const QRect& pixels) {
        if (edges & edge)
            painter.fillRect(pixels, QColor(shared.table[colour]));
    };
    // The strips overlap at the corners, and later ones win: with all edges, the top right and
    // bottom left corners take the lower right colour.
    strip(TopEdge, upperLeft, {rect.left(), rect.top(), rect.width(), 1});
    strip(LeftEdge, upperLeft, {rect.left(), rect.top(), 1, rect.height()});
    strip(RightEdge, lowerRight, {rect.right(), rect.top(), 1, rect.height()});
    // A rectangle over x 0 to 9 with `ShortBottomEdge` gets its bottom line from 0 to 7.
    strip(BottomEdge, lowerRight, {rect.left(), rect.bottom(), rect.width() - (edges & ShortBottomEdge ? 2 : 0), 1});
}

void DrawEdge3D(QPainter& painter, const QRect& rect, unsigned edges)
{
    // The mask drops `ShortBottomEdge`, so only the outer line can be shortened.
    DrawRectEdges(painter, rect, WindowFrame, ButtonFace, edges & AllEdges);
    // This line lies outside `rect`, so the painter's clip must leave a pixel of room around it.
    DrawRectEdges(painter, rect.adjusted(-1, -1, 1, 1), ButtonShadow, ButtonHighlight, edges);
}

QBrush CtlColorFace(QPainter& painter)
{
    // The painter is left untouched in this case.
    if (!shared.on)
        return Qt::NoBrush;
    const QColor face(shared.table[ButtonFace]);
    painter.setPen(QColor(shared.table[ButtonText]));
    painter.setBackground(face);
    return face;
}

} // namespace twstatus
