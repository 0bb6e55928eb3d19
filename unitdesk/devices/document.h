#pragma once

#include "common/tape_protocol/adapter_record.h"
#include "common/tape_protocol/device_record.h"
#include "common/tape_protocol/slot_inventory.h"
#include "unitdesk/devices/kinds/kind_group.h"
#include "unitdesk/devices/view_hint.h"

#include <QPointer>
#include <QWidget>

namespace unitdesk {

/// The bits of the operator's rights on a server, one for each command.
enum class Right : std::uint16_t {
    Format = 0x0001,
    Erase = 0x0002,
    Copy = 0x0004,
    Compare = 0x0008,
    Retension = 0x0010,
    Load = 0x0020,
    Eject = 0x0040,
    Clean = 0x0080,
    Compression = 0x0100,
    Import = 0x0200,
    Export = 0x0400,
    Mount = 0x0800,
    Dismount = 0x1000,
    Configure = 0x2000,
    Assign = 0x4000,
};

/// How a device's record arrived. Only an event says that a drive's medium has left.
enum class ReportedBy { Reply, Event };

/// What one server window knows of its tape server. UDRES must be loaded for as long as it lives.
class CTSDoc : public ui::Document<DocumentUpdate> {
public:
    CTSDoc();
    /// Makes its server the default of the next window.
    ~CTSDoc();

    /// The server window, which gets the replies to the requests that dialogs send.
    QWidget* Window() const { return window_; }
    void SetWindow(QWidget* window) { window_ = window; }

    const std::string& ServerName() const { return serverName_; }
    const std::string& DefaultServer() const { return defaultServer_; }
    /// Frees all nodes, also when the name stays the same, and reads the operator's rights.
    void SetServer(std::string name);
    bool HasRight(Right right) const { return rights_ & static_cast<std::uint16_t>(right); }

    /// Never a freed node.
    CDeviceNode* Selection() const { return selection_; }
    void SetSelection(CDeviceNode* node);

    // ---- Nodes. Hidden ones are absent; devices come by number, media by holder and slot.

    const CKindGroup* Group(KindAddress kind) const { return GetKindGroup(groups_, kind.group); }
    CDeviceKind& Kind(KindAddress kind) const { return *GetGroupKind(Group(kind), kind.index); }
    std::vector<CDeviceNode*> Nodes(KindAddress kind) const;
    std::vector<CDeviceNode*> DrivesOfChanger(std::uint8_t changer) const;
    /// With those that are in its drives.
    std::vector<CDeviceNode*> MediaOfChanger(std::uint8_t changer) const;

    CDeviceNode* FindAdapterByName(const std::string& name) const { return Find(kAdapterKind, name); }
    CDeviceNode* FindChangerByName(const std::string& name) const { return Find(kChangerKind, name); }
    CDeviceNode* FindDriveByName(const std::string& name) const { return Find(kDriveKind, name); }
    CDeviceNode* FindMediaByName(const std::string& name) const { return Find(kMediaKind, name); }

    // ---- What the tape server reports. Each adds, rewrites or removes nodes and tells the views.

    void ApplyAdapter(const tape::TapeAdapterRecord& adapter);
    /// Answers the changer's or drive's node; null when the reply holds no valid record.
    CDeviceNode* ApplyDevice(const tape::DeviceReply& reply, ReportedBy source);
    /// Slots of an unknown changer, and those at or past its slot count, are dropped with a trace line.
    void ApplySlots(const tape::SlotInventory& inventory);
    KindRecordResult RemoveMedia(std::string name);

    // ---- Services of the file server.

    /// Packed as DOS does; 0 when the server cannot be asked.
    std::uint32_t GetServerDateTime() const;
    /// Makes paths that name no server lead to this one.
    bool UseServerConnection() const;
    /// These two are empty when the server has no readable DECKHUB.HOM.
    std::string GetTapeServerNlmDir() const;
    std::string GetTapeServerDatabaseDir() const;
    /// Maps a free drive to the directory and answers its letter, or 0.
    char MapServerDrive(std::string_view path) const;
    static void UnmapServerDrive(char letter);

private:
    CDeviceNode* Find(KindAddress kind, const std::string& name) const;
    CDeviceNode* Add(KindAddress kind, std::string name, std::unique_ptr<CListRecord> record);
    void Rewrite(CDeviceNode& node, const std::function<void()>& change);

    CDeviceNode* ImportAdapter(const tape::TapeAdapterRecord& adapter);
    void UpdateAdapter(CDeviceNode& node, const tape::TapeAdapterRecord& adapter);
    CDeviceNode* ImportChanger(const tape::TapeDeviceRecord& device);
    void UpdateChanger(CDeviceNode& node, const tape::TapeDeviceRecord& device);
    CDeviceNode* ImportDrive(const tape::TapeDeviceRecord& device);
    void UpdateDrive(CDeviceNode& node, const tape::TapeDeviceRecord& device);
    void ApplyChangerDrive(const tape::TapeDeviceRecord& changer, const tape::ChangerDrive& entry);
    CDeviceNode* ImportChangerDrive(std::uint8_t changer, std::uint8_t adapter, const tape::ChangerDrive& entry);
    void UpdateChangerDrive(CDeviceNode& node, std::uint8_t changer, const tape::ChangerDrive& entry);

    void ApplyDriveMedia(const tape::TapeDeviceRecord& drive, ReportedBy source);
    CDeviceNode* ImportDriveMedia(const tape::TapeDeviceRecord& drive);
    void UpdateDriveMedia(CDeviceNode& node, const tape::TapeDeviceRecord& drive);
    CDeviceNode* FindSlotMedia(std::uint8_t changer, const tape::TapeSlotEntry& entry);
    CDeviceNode* ImportSlotMedia(const CChangerRecord& changer, const tape::TapeSlotEntry& entry);
    void UpdateSlotMedia(CDeviceNode& node, const CChangerRecord& changer, const tape::TapeSlotEntry& entry);
    std::vector<CDeviceNode*> MediaInSlots(std::uint8_t changer, std::uint32_t first, std::uint32_t last) const;

    CKindGroupArray groups_;
    CDeviceNode* selection_ = nullptr;
    std::string serverName_;
    /// The last server that it showed, which becomes the default; empty while it has shown none.
    std::string shownServer_;
    std::string defaultServer_;
    std::uint16_t rights_ = 0;
    QPointer<QWidget> window_;
};

} // namespace unitdesk
