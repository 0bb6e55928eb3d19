#pragma once

#include "platform/ui/application.h"

#include <QApplication>
#include <QPointer>

namespace twstatus {

/// Keeps the main window disabled, and with it every window that it owns but one dialog, for as long as it lives.
class MainWindowLock {
public:
    explicit MainWindowLock(QWidget* dialog)
    {
        if (QWidget* main = ui::MainWindow(); main && main->isEnabled()) {
            locked_ = main;
            main->setEnabled(false);
        }
        dialog->setEnabled(true);
    }

    ~MainWindowLock()
    {
        if (!locked_)
            return;
        locked_->setEnabled(true);
        if (focus_)
            focus_->setFocus();
    }

    MainWindowLock(const MainWindowLock&) = delete;
    MainWindowLock& operator=(const MainWindowLock&) = delete;

private:
    /// Null when the main window was disabled already, and so has to stay.
    QPointer<QWidget> locked_;
    /// A control loses the focus when it is disabled.
    QPointer<QWidget> focus_ = QApplication::focusWidget();
};

} // namespace twstatus
