#pragma once

#include "unitdesk/shell/servers/server_entry.h"

#include <QListWidget>

namespace unitdesk {

/// A row for each server: what it runs, its name, its directory type, and whether the operator is logged in.
class CServerListBox : public QListWidget {
public:
    CServerListBox();

    /// Shows them in this order and selects the first. They must outlive the list.
    void SetServers(std::vector<CServerEntry*> servers);
    CServerEntry* Selected() const { return currentRow() < 0 ? nullptr : servers_.at(currentRow()); }

private:
    class Delegate;

    /// The right edges of all columns but the last.
    struct Columns {
        int tape;
        int jukebox;
        int name;
        int type;
    };

    void DrawItem(QPainter& painter, const QRect& row, CServerEntry& server) const;

    std::vector<CServerEntry*> servers_;
    QSize picture_;
    Columns columns_{};
};

} // namespace unitdesk
