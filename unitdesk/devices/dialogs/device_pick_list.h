#pragma once

// The list and the combo box in which dialogs show devices and media. An item is painted by its node's kind; its text
// serves searching by keyboard and sorting. An item whose node has been freed stays, unpainted, and answers null.

#include "unitdesk/devices/kinds/device_kind.h"

#include <QComboBox>
#include <QListWidget>

namespace unitdesk {

constexpr int kPickItemHeight = 36;

enum class PickMode { None = 0, Single = 1, Multiple = 2 };

class CDevicePickList : public QListWidget {
public:
    /// `drawOptions` are `ListFlag`s. A list without selection is one item high, and the Tab key passes it by.
    explicit CDevicePickList(unsigned drawOptions = 0, PickMode mode = PickMode::None);

    void AddNode(const QString& text, const CDeviceNode* node);
    /// Under its record's name.
    void AddNode(const CDeviceNode& node);
    CDeviceNode* GetItemNode(int index) const;
    /// -1 when no item has the node.
    int FindNodeIndex(const CDeviceNode* node) const;
    void RedrawItem(int index);
    /// Index -1 is the current item. `reselect` makes the item that takes its place current, or else the last.
    void RemoveItem(int index, bool reselect);

    /// The selected item; with multiple selection the one with the caret. -1 when there is none.
    int CurrentIndex() const;
    bool HasCurrentItem() const { return CurrentIndex() >= 0; }
    CDeviceNode* GetCurrentNode() const { return GetItemNode(CurrentIndex()); }
    /// Selects only this item; -1 selects none.
    void SelectItem(int index);

    // These report only what the operator does.
    void OnSelectionChange(std::function<void()> call);
    void OnDoubleClick(std::function<void()> call);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    PickMode mode_;
};

class CDevicePickCombo : public QComboBox {
public:
    explicit CDevicePickCombo(unsigned drawOptions = 0);

    void AddNode(const QString& text, const CDeviceNode* node);
    CDeviceNode* GetItemNode(int index) const;
    int FindNodeIndex(const CDeviceNode* node) const;
    /// As the list's. Answers the index that is selected afterwards.
    int RemoveItem(int index, bool reselect);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

private:
    void paintEvent(QPaintEvent* event) override;

    unsigned drawOptions_;
};

} // namespace unitdesk
