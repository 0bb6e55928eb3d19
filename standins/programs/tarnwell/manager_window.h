#pragma once

#include "platform/base/clock.h"
#include "platform/desktop/windows.h"
#include "platform/ui/controls.h"
#include "standins/programs/tarnwell/record_dialogs.h"

#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>

namespace manager {

/// Stands for the product's manager: it lists a server's records and calls the suite's dialogs on them.
class ManagerWindow : public QWidget {
public:
    enum Control { kServer = 10, kKinds, kRecords, kView, kEdit, kNew, kDevices, kNotice };
    static constexpr char kCaption[] = "Tarnwell Manager";

    ManagerWindow();

private:
    const RecordKind& Kind() const;
    std::string Server() const;
    void Refill();
    void UpdateControls();
    void Open(Mode mode);
    void ShowDevices(int attempt);

    desktop::PublishedWindow published_{this, "TarnwellManager", kCaption};
    std::optional<std::vector<ListedRecord>> listed_;
    bool writable_ = false;
    /// Whether a server was left out because nothing could be written to read its product's state, as on a full disk.
    bool stateUnwritable_ = false;
    base::Timer retry_;

    QComboBox* server_ = ui::Control<QComboBox>(kServer);
    QListWidget* kinds_ = ui::Control<QListWidget>(kKinds);
    QTreeWidget* records_ = ui::Control<QTreeWidget>(kRecords);
    QLabel* notice_ = ui::Control<QLabel>(kNotice);
    QPushButton* view_ = ui::Control<QPushButton>(kView, "&View...");
    QPushButton* edit_ = ui::Control<QPushButton>(kEdit, "&Edit...");
    QPushButton* new_ = ui::Control<QPushButton>(kNew, "&New...");
    QPushButton* devices_ = ui::Control<QPushButton>(kDevices, "&Devices");
};

} // namespace manager
