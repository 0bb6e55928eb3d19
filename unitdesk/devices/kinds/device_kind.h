#pragma once

#include "unitdesk/devices/kinds/detail_pane.h"
#include "unitdesk/devices/node_map.h"

#include <QIcon>

namespace unitdesk {

/// View hints and the rows of the tree number the kinds differently.
enum class KindNumber : std::int16_t { Adapter = 0, Changer = 1, Drive = 2, Media = 4 };

/// Options of `DrawListItem`.
enum ListFlag : unsigned {
    kListAdapter = 0x02,       ///< a changer or drive: its adapter above its vendor
    kListSlot = 0x02,          ///< a medium: its slot before its name
    kListPending = 0x04,       ///< the pending name with `kListSlot`, the pending serial with `kListSerial`
    kListMode = 0x08,          ///< second line: the pending way of erasing
    kListSerial = 0x10,        ///< second line: the serial number
    kListHolder = 0x20,        ///< the medium's changer or drive above its name
    kListPendingSerial = 0x40, ///< with `kListSerial`
};

/// Owns the nodes of one kind, knows which commands apply to them, and paints them. Every node argument may be null.
class CDeviceKind {
public:
    virtual ~CDeviceKind() = default;

    KindNumber GetKind() const { return kind_; }
    QString GetName() const { return name_; }
    const QIcon& GetIcon() const { return icon_; }

    virtual bool IsEnabled40002(const CDeviceNode*) const { return false; } ///< Format
    virtual bool IsEnabled40003(const CDeviceNode*) const { return false; } ///< Erase
    virtual bool IsEnabled40956(const CDeviceNode*) const { return false; } ///< Assign to pool
    virtual bool IsEnabled40004(const CDeviceNode*) const { return false; } ///< Copy
    virtual bool IsEnabled40005(const CDeviceNode*) const { return false; } ///< Compare
    virtual bool IsEnabled40006(const CDeviceNode*) const { return false; } ///< Retension
    virtual bool IsEnabled40007(const CDeviceNode*) const { return false; } ///< Load
    virtual bool IsEnabled40008(const CDeviceNode*) const { return false; } ///< Eject or unload
    virtual bool IsEnabled40009(const CDeviceNode*) const { return false; } ///< Import
    virtual bool IsEnabled40010(const CDeviceNode*) const { return false; } ///< Export
    virtual bool IsEnabled40013(const CDeviceNode*) const { return false; } ///< Compression
    virtual bool IsEnabled40014(const CDeviceNode*) const { return false; } ///< Clean drive
    virtual bool IsEnabled40011(const CDeviceNode*) const { return false; } ///< Mount slots
    virtual bool IsEnabled40012(const CDeviceNode*) const { return false; } ///< Dismount slots

    // Each opens the dialog of the command with its number.
    virtual void Launch40002(CDeviceNode*) {}
    virtual void Launch40003(CDeviceNode*) {}
    virtual void Launch40956(CDeviceNode*) {}
    virtual void Launch40004(CDeviceNode*) {}
    virtual void Launch40005(CDeviceNode*) {}
    virtual void Launch40006(CDeviceNode*) {}
    virtual void Launch40007(CDeviceNode*) {}
    virtual void Launch40008(CDeviceNode*) {}
    virtual void Launch40009(CDeviceNode*) {}
    virtual void Launch40010(CDeviceNode*) {}
    virtual void Launch40013(CDeviceNode*) {}
    virtual void Launch40014(CDeviceNode*) {}
    virtual void Launch40011(CDeviceNode*) {}
    virtual void Launch40012(CDeviceNode*) {}

    virtual bool IsInfoEnabled(const CDeviceNode*) const { return true; }
    virtual void LaunchInfo(CDeviceNode* node);

    /// The size of the detail pane's content in the font of `metrics`, which may be null.
    QSize MeasureItem(const QFontMetrics* metrics, const CDeviceNode* node, bool withPicture) const;
    /// Paints the detail pane. `extent` is what `MeasureItem` answered.
    void DrawItem(QPainter& painter, const CDeviceNode* node, QSize extent, bool withPicture) const;
    /// Paints an item, 36 pixels high, in the painter's pen and font. `rect` ends as the room for its texts.
    virtual void DrawListItem(QPainter& painter, QRect& rect, const CDeviceNode* node, unsigned listFlags) const;

    // To these three a hidden node is absent.
    KindRecordResult LookupNode(const std::string& name, CDeviceNode*& node) const;
    KindRecordResult FirstNode(NodeWalk& walk) const;
    KindRecordResult NextNode(NodeWalk& walk) const { return nodes_.Advance(walk); }

    CDeviceNodeMap& Nodes() { return nodes_; }

protected:
    /// Between the edges of a list item and its texts.
    static constexpr int kItemPadding = 2;

    CDeviceKind(KindNumber kind, Text name, Icon icon);

    virtual DetailPane Describe(const CDeviceNode& node) const = 0;
    virtual QPixmap LoadPicture(const CDeviceNode& node) const = 0;

    /// Draws the icon with the record's badge at the item's left end, and shrinks the rectangle to the room for texts.
    static void DrawItemIcon(QPainter& painter, QRect& rect, const QIcon& icon, const CListRecord& record);
    /// `where` chooses the upper line, the lower line or the middle.
    static void DrawItemLine(QPainter& painter, const QRect& rect, Qt::Alignment where, const QString& text);

private:
    KindNumber kind_;
    QString name_;
    QIcon icon_;
    CDeviceNodeMap nodes_;
};

} // namespace unitdesk
