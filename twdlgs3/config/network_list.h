#pragma once

#include "common/records/config_record.h"
#include "platform/ui/fields.h"

#include <QListWidget>
#include <QPushButton>

namespace twdlgs3 {

/// In capitals; empty unless the text has exactly 8 characters, each a hexadecimal digit or the wildcard "?".
std::optional<std::string> ParseNetworkPattern(std::string_view text);

/// A sorted list of IPX networks, with the field and the buttons that add to it and delete from it.
class NetworkList final : public QWidget {
public:
    struct Ids {
        int list, add, remove, entry;
    };

    NetworkList(Ids ids, std::function<void()> changed);

    void Show(const records::Networks& networks);
    /// In the list's order, with the empty entries last.
    records::Networks Networks() const;
    void DisableEditing();

private:
    void Add();
    void DeleteSelected();
    void Insert(const QString& network);

    std::function<void()> changed_;
    QListWidget* list_;
    ui::TextField* entry_;
    QPushButton* add_;
    QPushButton* delete_;
};

} // namespace twdlgs3
