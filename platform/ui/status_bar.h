#pragma once

#include <QLabel>
#include <QStatusBar>

namespace ui {

/// A status bar of numbered panes. Pane 0 holds the message and takes the room that the others leave.
class StatusBar : public QStatusBar {
public:
    StatusBar();

    /// Adds a pane that is wide enough for the sample, and returns its number.
    int AddPane(const QString& sample);
    /// The same for a pane of at least that many pixels.
    int AddPaneOfWidth(int width);
    /// Adds a pane that shows the text while the lock key (Caps, Num or Scroll Lock) is on.
    int AddIndicator(Qt::Key lockKey, const QString& text);

    void SetPaneText(int pane, const QString& text);
    QString PaneText(int pane) const;

private:
    struct Indicator {
        Qt::Key key;
        int pane;
        QString text;
    };

    bool eventFilter(QObject* receiver, QEvent* event) override;

    std::vector<QLabel*> panes_;
    std::vector<Indicator> indicators_;
};

} // namespace ui
