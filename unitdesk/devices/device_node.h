#pragma once

#include "unitdesk/devices/records/records.h"

#include <memory>

namespace unitdesk {

class CDeviceKind;

/// Where a kind sits in a document: its group, and its index in the group.
struct KindAddress {
    int group;
    int index;

    bool operator==(const KindAddress&) const = default;
};

constexpr KindAddress kAdapterKind{0, 0};
constexpr KindAddress kChangerKind{1, 0};
constexpr KindAddress kDriveKind{1, 1};
constexpr KindAddress kMediaKind{2, 0};

/// An adapter, changer, drive or medium: its record, and the kind that knows what can be done with it.
/// Any reply can free a node, so whatever keeps one across the event loop holds a `NodeHandle`.
class CDeviceNode {
public:
    CDeviceNode(KindAddress address, CDeviceKind& kind, std::unique_ptr<CListRecord> record)
        : address_(address), kind_(kind), record_(std::move(record))
    {
    }
    CDeviceNode(const CDeviceNode&) = delete;
    CDeviceNode& operator=(const CDeviceNode&) = delete;

    KindAddress Address() const { return address_; }
    CDeviceKind& Kind() const { return kind_; }
    CTSDoc* Document() const { return record_->Document; }

    /// Set while the node is being removed; look-ups and walks then pass it by.
    bool IsHidden() const { return hidden_; }
    void Hide() { hidden_ = true; }

    CListRecord& Record() const { return *record_; }
    // These throw std::bad_cast for a node of another kind.
    CAdapterRecord& Adapter() const { return dynamic_cast<CAdapterRecord&>(*record_); }
    CDeviceRecord& Device() const { return dynamic_cast<CDeviceRecord&>(*record_); }
    CChangerRecord& Changer() const { return dynamic_cast<CChangerRecord&>(*record_); }
    CDriveRecord& Drive() const { return dynamic_cast<CDriveRecord&>(*record_); }
    CMediaRecord& Media() const { return dynamic_cast<CMediaRecord&>(*record_); }

private:
    friend class NodeHandle;

    KindAddress address_;
    bool hidden_ = false;
    CDeviceKind& kind_;
    std::unique_ptr<CListRecord> record_;
    std::shared_ptr<CDeviceNode*> self_ = std::make_shared<CDeviceNode*>(this);
};

/// Points at a node until the node is freed, and at nothing from then on. It follows a medium that moves.
class NodeHandle {
public:
    NodeHandle(const CDeviceNode* node = nullptr) : node_(node ? node->self_ : nullptr) {}

    CDeviceNode* Get() const
    {
        const auto node = node_.lock();
        return node ? *node : nullptr;
    }

    CDeviceNode* operator->() const { return Get(); }
    explicit operator bool() const { return !node_.expired(); }
    bool operator==(const NodeHandle& other) const { return Get() == other.Get(); }

private:
    std::weak_ptr<CDeviceNode*> node_;
};

} // namespace unitdesk
