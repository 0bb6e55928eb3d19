#pragma once

#include <QWidget>

namespace unitdesk {

/// What a server window shows in place of its panes while it has no server.
class NoServerPane : public QWidget {
public:
    explicit NoServerPane(bool withPicture);

    /// The notice says that no tape server runs, so it is withdrawn once there are some to choose from. With
    /// `unwritable`, it says instead that none could be told because nothing could be written, as on a full disk.
    void ShowNotice(bool on, bool unwritable = false);

private:
    void paintEvent(QPaintEvent* event) override;

    bool withPicture_;
};

} // namespace unitdesk
