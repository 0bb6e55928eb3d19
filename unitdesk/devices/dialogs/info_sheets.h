#pragma once

// The tabbed sheets that show all that is known of an adapter, a changer, a drive or a medium. They change nothing.

#include "unitdesk/devices/device_node.h"
#include "unitdesk/shell/tabs/tab_dialog.h"

namespace unitdesk {

class CInfoSheet : public CUDTabDialog {
protected:
    CInfoSheet(const CDeviceNode* node, QWidget* parent, const QString& subject, Text noNode);

    /// Calls `AddPage` for each page, or refuses.
    virtual ui::Outcome AddPages(const CDeviceNode& node) = 0;
    void AddPage(Text title, CUDTabSheet* page);

private:
    ui::Outcome OnInitDialog() final;

    NodeHandle node_;
    Text noNode_;
    std::vector<std::pair<Text, CUDTabSheet*>> pages_;
};

class CAdapterInfoSheet : public CInfoSheet {
public:
    explicit CAdapterInfoSheet(const CDeviceNode* adapter, QWidget* parent = nullptr);

private:
    ui::Outcome AddPages(const CDeviceNode& node) override;
};

class CChangerInfoSheet : public CInfoSheet {
public:
    explicit CChangerInfoSheet(const CDeviceNode* changer, QWidget* parent = nullptr);

private:
    ui::Outcome AddPages(const CDeviceNode& node) override;
};

class CDeviceInfoSheet : public CInfoSheet {
public:
    explicit CDeviceInfoSheet(const CDeviceNode* drive, QWidget* parent = nullptr);

private:
    ui::Outcome AddPages(const CDeviceNode& node) override;
};

/// Has two more pages for a medium whose name can be read, and refuses one of those that the database does not know.
class CMediaInfoSheet : public CInfoSheet {
public:
    explicit CMediaInfoSheet(const CDeviceNode* medium, QWidget* parent = nullptr);

private:
    ui::Outcome AddPages(const CDeviceNode& node) override;
};

/// Runs the sheet that suits the node's kind.
void RunInfoSheet(const CDeviceNode& node);

} // namespace unitdesk
