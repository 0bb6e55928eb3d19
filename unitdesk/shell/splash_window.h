#pragma once

#include <QLabel>

namespace unitdesk {

/// The picture that shows while the program starts.
class CSplashWnd : public QLabel {
public:
    CSplashWnd();

    /// Shows the picture over the frame; while that is still hidden, over the screen that it is going to fill.
    void Create(QWidget* frame);
};

} // namespace unitdesk
