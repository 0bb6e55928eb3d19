#pragma once

#include "platform/ui/resources.h"

#include <QWidget>

namespace twstatus {

/// A picture without a frame in the middle of the screen, which can show progress by appearing from the top down.
class CJSSplashWnd : public QWidget {
public:
    /// Any other number paints nothing.
    enum class PaintMode { Whole = 0, Progress = 1 };

    /// Pictures by id and by name come from `resources`.
    explicit CJSSplashWnd(const ui::Resources& resources = ui::ResourcesOf("TWRES.DLL"));

    // Each shows the window; false, and no window, when there is no such picture.
    virtual bool CreateSplashFromHandle(const QPixmap& bitmap);
    virtual bool CreateSplashFromId(ui::Id id);
    virtual bool CreateSplashFromName(std::string_view name);

    /// Repaints at once, since the caller is busy.
    virtual void SetProgress(int percent);
    /// Takes effect when the window is next painted.
    virtual void SetPaintMode(PaintMode mode) { mode_ = mode; }

    /// Whether the event is a press of a key or of a mouse button, at which the holder should delete the splash.
    static bool IsSplashDismissMessage(const QEvent& event);

protected:
    virtual void PaintBitmap(QPainter& painter);
    void paintEvent(QPaintEvent* event) override;

private:
    bool CreateSplash(const QPixmap& bitmap);
    void PaintProgress(QPainter& painter);

    const ui::Resources& resources_;
    QPixmap bitmap_;
    int progress_ = 0;
    PaintMode mode_ = PaintMode::Whole;
};

} // namespace twstatus
