#pragma once

#include "platform/ui/mdi.h"

namespace twstatus {

class CJSQuickBar;

enum class PaletteMode {
    Hidden = 0,
    Docked = 1,   ///< keeps its place on the main frame, without its bar
    Floating = 2, ///< comes up in the middle of the screen
};

/// The palette: a small window beside the main frame that carries the quick-access bar.
class CJSPopupPanel final : public QWidget {
public:
    void CreatePanel(ui::MdiFrame& frame, const QRect& rect);

    PaletteMode Mode() const { return mode_; }
    /// Changes what the window holds, not where it is or whether it shows.
    void SetPaletteMode(PaletteMode mode);
    void PlacePalette();
    /// Hides a floating palette, and floats any other.
    void TogglePalette();
    void ToggleAndFocus();
    /// Goes away, since a window has opened in the frame.
    void GiveWayToChild();

    /// The frame has moved.
    void FollowFrame();
    /// The frame has changed its size.
    void DockRight();

    /// The bar's size with the window's border and caption.
    QSize OuterSize() const;

private:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void changeEvent(QEvent* event) override;

    ui::MdiFrame* frame_ = nullptr;
    CJSQuickBar* bar_ = nullptr;
    PaletteMode mode_ = PaletteMode::Hidden;
    QSize barSize_;
    // From the frame's top-left corner.
    QPoint dockedOffset_;
    QPoint smallestOffset_;
    int largestOffsetX_ = 0;
};

} // namespace twstatus
