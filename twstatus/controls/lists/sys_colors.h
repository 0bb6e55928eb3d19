#pragma once

// One counted set of system colours for each module that builds this in, and the 3-D edges that are drawn with it.

#include <QBrush>
#include <QPainter>
#include <QPalette>

#include <array>

namespace twstatus {

enum SysColor {
    ButtonHighlight,
    ButtonFace,
    ButtonShadow,
    ButtonText,
    WindowColor,
    WindowText,
    GreyText,
    WindowFrame,
    kSysColorCount,
};
using SysColorTable = std::array<QRgb, kSysColorCount>;

/// The palette's colours, with a grey text that stands out from both ordinary text and the button face.
SysColorTable ReadSysColors(const QPalette& palette);
/// Whether a screen has the colours and the resolution for 3-D edges.
bool ScreenShows3D(int colourBits, QSize size);

/// Counts one more user; the first reads the colours. The result says whether they are on.
bool AcquireSysColors();
/// Counts one user less; the last switches the colours off.
bool ReleaseSysColors();
/// Switches the colours off whatever their count, at program exit.
bool FreeSysColors();
/// Reads the colours again: unforced, after a change of the system's. False while they are off.
bool RefreshSysColors(bool force = false);
/// All black until the first user comes.
const SysColorTable& CurrentSysColors();

/// A user of the shared colours, for as long as it lives.
class SysColorsUser {
public:
    SysColorsUser() { AcquireSysColors(); }
    ~SysColorsUser() { ReleaseSysColors(); }
    SysColorsUser(const SysColorsUser&) = delete;
    SysColorsUser& operator=(const SysColorsUser&) = delete;
};

enum Edge : unsigned {
    LeftEdge = 0x0001,
    TopEdge = 0x0002,
    RightEdge = 0x0004,
    BottomEdge = 0x0008,
    AllEdges = 0x000F,
    ShortBottomEdge = 0x1000, ///< the bottom edge stops two pixels short of the right end
};

/// One-pixel strips on the rectangle's own edge pixels.
void DrawRectEdges(QPainter& painter, const QRect& rect, SysColor upperLeft, SysColor lowerRight, unsigned edges);
/// A sunken border of two lines: on the rectangle's edge pixels, and one pixel outside them.
void DrawEdge3D(QPainter& painter, const QRect& rect, unsigned edges);

/// Sets the painter to button text on button face and gives the face brush; no brush while the colours are off.
QBrush CtlColorFace(QPainter& painter);

} // namespace twstatus
