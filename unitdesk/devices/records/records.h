#pragma once

// What the tape server last reported about each adapter, changer, drive and medium.

#include "common/tape_protocol/codes.h"
#include "common/tape_protocol/device_codes.h"

#include <any>
#include <array>
#include <compare>
#include <string>

namespace unitdesk {

class CTSDoc;

using tape::kNoDevice;
using tape::kNoSlot;

/// A 32-bit number that the server did not fill.
constexpr std::uint32_t kUnset = 0xFFFFFFFF;

/// Orders the records of a kind: adapters and devices by number, media by holder and slot.
struct RecordPlace {
    std::uint8_t number = 0;
    std::uint32_t slot = 0;

    auto operator<=>(const RecordPlace&) const = default;
};

struct CListRecord {
    virtual ~CListRecord() = default;
    virtual RecordPlace Place() const = 0;

    void SetRecordName(std::string name) { Name = std::move(name); }

    /// The record's key in its kind.
    std::string Name;
    /// Where related records are looked up; null for a record that no document holds.
    CTSDoc* Document = nullptr;
    /// The device tree and the status view each keep the record's item here while the record changes.
    std::any TreeItem;
    std::any StatusItem;
};

inline std::string GetRecordName(const CListRecord& record)
{
    return record.Name;
}

/// The adapter's numbers that mean something to the operator, counted from 1.
enum class AdapterValue {
    Number = 1,
    HostScsiId = 2,
    BusSlot = 3,
    Bus = 4,
    IoPort = 5,
    MemoryAddress = 7,
    Interrupt = 9,
    DmaChannel = 10,
    Flags = 12,
};

struct CAdapterRecord : CListRecord {
    RecordPlace Place() const override { return {AdapterNumber()}; }

    std::uint32_t Value(AdapterValue which) const { return Numbers[static_cast<std::size_t>(which) - 1]; }
    /// The number by which devices refer to the adapter.
    std::uint8_t AdapterNumber() const { return static_cast<std::uint8_t>(Value(AdapterValue::Number)); }

    std::string BoardText;
    std::string HeadingText;
    std::string DetailText;
    std::array<std::uint32_t, 14> Numbers{kUnset, kUnset, kUnset, kUnset, kUnset, 0, kUnset,
                                          0,      kUnset, kUnset, kUnset, kUnset, 0, 0};
};

/// What changers and drives have in common.
struct CDeviceRecord : CListRecord {
    RecordPlace Place() const override { return {DeviceNumber}; }

    std::string GetVendor() const { return Vendor; }
    bool IsInUse() const { return OperationCode != tape::Operation::Idle && (DeviceFlags & tape::device_flag::kInUse); }

    std::uint8_t AdapterNumber = kNoDevice;
    std::uint8_t ScsiId = kNoDevice;
    std::uint8_t Lun = kNoDevice;
    std::string Vendor;
    std::string Product;
    std::string Revision;
    std::uint8_t DeviceNumber = kNoDevice;

    std::string GroupName;
    std::string Owner;
    std::uint8_t ByteA = 0; ///< the SCSI version
    std::uint8_t ByteF = 0;
    std::uint32_t DeviceCode = 0; ///< the model, which chooses the picture
    std::uint32_t ServerNumber = 0;
    tape::Operation OperationCode = tape::Operation::None;
    std::uint32_t DeviceFlags = 0; ///< `tape::device_flag`
    tape::Technology DeviceState = tape::Technology::Unknown;
    std::uint8_t MediumType = 0;
    std::uint8_t DensityCode = 0;
};

struct CChangerRecord : CDeviceRecord {
    CChangerRecord()
    {
        ByteA = 0xFF;
        DeviceCode = kUnset;
        ServerNumber = kUnset;
    }

    bool IsBusy() const { return ChangerState == tape::ChangerState::Busy; }
    bool CanClean() const { return ChangerFlags & tape::changer_flag::kCanClean; }

    std::uint32_t SlotCount = 0;
    std::uint8_t DriveCount = 0;
    std::uint8_t ImportExportCount = 0;
    tape::ChangerState ChangerState = tape::ChangerState::Idle;
    std::uint32_t ChangerFlags = 0; ///< `tape::changer_flag`
    std::uint32_t SlotsInUse = 0;
    std::uint32_t SlotsPerMagazine = 0;
    std::uint32_t MagazineCount = 0;
    std::uint32_t CleanTapeFirst = 0; ///< 65535 for none
    std::uint32_t CleanTapeSecond = 0;
    std::uint32_t CleaningTimeout = 0;
    std::uint32_t CleaningRetryInterval = 0;
    std::uint32_t AutoInitThreshold = 0;

    // Each is 0 or its bit of `ChangerFlags`.
    std::uint16_t AutoMount = 0;
    std::uint16_t Barcode = 0;
    std::uint16_t InitTape = 0;
    std::uint16_t InitDrive = 0;
};

struct CDriveRecord : CDeviceRecord {
    bool IsInChanger() const { return ChangerNumber != kNoDevice; }
    bool IsBusy() const { return BusyFlags & tape::busy_flag::kBusy; }
    bool IsStacker() const { return RecordFlags & tape::record_flag::kStacker; }
    bool HoldsMedium() const { return !(DeviceFlags & tape::device_flag::kNoMedium); }

    std::uint8_t ChangerNumber = kNoDevice;
    std::uint8_t ByteB = 0;
    std::uint8_t ByteE = 0;
    std::uint32_t RecordFlags = 0; ///< `tape::record_flag`
    tape::Compression DeviceClass = tape::Compression::None;
    std::uint32_t CountA = 0;    ///< the block size
    std::uint32_t CountB = 0;    ///< the buffer size
    std::uint32_t BusyFlags = 0; ///< `tape::busy_flag`
    std::uint32_t Number28 = 0;
    std::uint32_t Number250 = 0;
    std::string MediumName;
    std::uint32_t MediumId = 0;
    std::uint32_t MediumSequence = 0;
    std::array<std::uint32_t, 14> Numbers{};
};

/// A medium in a changer's slot or in a drive. One that a drive took from its slot is in both.
struct CMediaRecord : CListRecord {
    RecordPlace Place() const override { return {IsInChanger() ? ChangerNumber : DriveNumber, Slot}; }

    bool IsInChanger() const { return ChangerNumber != kNoDevice; }
    bool IsInDrive() const { return DriveNumber != kNoDevice; }

    void SetMediaName(std::string name) { MediaName = std::move(name); }
    void SetNewMediaName(std::string name) { NewName = std::move(name); }
    void SetNewMediaPool(std::string pool) { NewPool = std::move(pool); }
    void SetNewMediaSerial(std::string serial) { NewSerial = std::move(serial); }

    std::string MediaName;
    std::uint32_t Slot = 0;        ///< from 0, or `kNoSlot`
    std::uint32_t MediumFlags = 0; ///< `tape::medium_flag`
    std::uint32_t SlotFlags = 0;   ///< `tape::slot_flag`
    std::uint32_t DriveFlags = 0;  ///< `tape::device_flag` of a drive that did not take it from a slot
    std::uint32_t MediaId = 0;
    std::uint32_t Sequence = 0;
    std::uint8_t ChangerNumber = kNoDevice;
    std::uint8_t DriveNumber = kNoDevice;
    std::string AltName;      ///< the serial number
    std::string ThirdText;    ///< the bar code
    std::uint32_t Expiry = 0; ///< seconds since 1970; 0 for none
    tape::MediaKind KindMarker = tape::MediaKind::Unallocated;
    tape::Technology HolderState = tape::Technology::Unknown;

    // What the operator entered for the medium in a changer's batch dialog. Reports leave these alone.
    std::string NewName;
    std::string NewPool;
    std::string NewSerial;
    std::uint32_t NewExpiry = 0;
    std::uint32_t NewFlags = 0;
    std::uint16_t NewMode = 0;
};

/// Dismounted.
inline bool IsMediaState40794(const CMediaRecord& medium)
{
    return medium.IsInChanger() && (medium.MediumFlags & tape::medium_flag::kDismounted);
}

/// Blank.
inline bool IsMediaState40097(const CMediaRecord& medium)
{
    return medium.IsInChanger() ? medium.SlotFlags & tape::slot_flag::kBlank
                                : medium.DriveFlags & tape::device_flag::kBlank;
}

/// A cleaning tape.
inline bool IsMediaState40098(const CMediaRecord& medium)
{
    return medium.IsInChanger() && (medium.SlotFlags & tape::slot_flag::kCleaningTape);
}

/// Write-protected.
inline bool IsMediaState40044(const CMediaRecord& medium)
{
    return medium.IsInChanger() ? medium.SlotFlags & tape::slot_flag::kWriteProtected
                                : medium.DriveFlags & tape::device_flag::kWriteProtected;
}

/// Dismounted or a cleaning tape: it can be moved, but neither read nor written.
inline bool IsBlocked(const CMediaRecord& medium)
{
    return IsMediaState40794(medium) || IsMediaState40098(medium);
}

} // namespace unitdesk
