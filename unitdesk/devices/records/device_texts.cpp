/*
 * Turns fields of adapter, changer and drive records into the texts that the operator sees. Codes
 * go through tables of runs, each mapping a range of codes onto as many consecutive text ids;
 * TextOfCode does the arithmetic, and its last argument is the text for a code outside the runs.
 * Group, use and owner follow rules that changers and drives share through the helpers.
 */
#include "unitdesk/devices/records/texts.h"

#include "common/tape_protocol/adapter_record.h"
#include "platform/base/format.h"
#include "unitdesk/shell/support/res_library.h"

namespace unitdesk {
namespace {

using tape::Operation;

/// Consecutive codes whose texts have consecutive ids.
struct CodeRun {
    std::uint32_t first;
    // Belongs to the run; a run of one code has equal ends.
    std::uint32_t last;
    // The text of the first code; the ids after it must stay in step with the codes.
    Text firstText;
};

constexpr CodeRun kBuses[] = {{0, 2, Text::BusIsa}, {kUnset, kUnset, Text::ValueNotSet}};

// The run from 129 to 137 needs nine text ids in a row, beginning with ChangerInitialising.
constexpr CodeRun kChangerOperations[] = {
    {129, 137, Text::ChangerInitialising}, {144, 144, Text::ChangerFormatting}, {160, 160, Text::ChangerErasing}};

constexpr CodeRun kDriveOperations[] = {
    {2, 4, Text::DriveReading}, {6, 9, Text::DriveFormatting}, {11, 17, Text::DriveLoading}};

constexpr CodeRun kTechnologies[] = {{0, 0, Text::ValueUnknown}, {1, 7, Text::TechnologyQuarterInch}};

constexpr CodeRun kCompressions[] = {{1, 1, Text::CompressionIsOff}, {3, 3, Text::CompressionIsOn}};

constexpr CodeRun kDefaultMediumTypes[] = {{1, 1, Text::MediumQuarterInch}, {2, 7, Text::MediumFourMillimetre}};

constexpr CodeRun kMediumTypes[] = {
    {1, 9, Text::MediumType1},       {33, 39, Text::MediumType33},    {51, 51, Text::MediumType51},
    {129, 133, Text::MediumType129}, {193, 196, Text::MediumType193},
};

// Codes 19, 20 and 21 have a run each, so their text ids need not be adjacent.
constexpr CodeRun kDensities[] = {
    {0, 0, Text::DensityDefault}, {4, 5, Text::Density4},       {15, 18, Text::Density15}, {19, 19, Text::Density19},
    {20, 20, Text::Density20},    {21, 21, Text::Density21},    {30, 31, Text::Density30}, {36, 36, Text::Density36},
    {140, 140, Text::Density140}, {144, 144, Text::Density144},
};

template <class Code>
QString TextOfCode(Code code, std::span<const CodeRun> runs, Text otherwise)
{
    const auto number = static_cast<std::uint32_t>(code);
    for (const auto& [first, last, firstText] : runs) {
        // Changer operation 131 lies in the run from 129, so it gets the id of ChangerInitialising
        // plus 2.
        if (number >= first && number <= last)
            return LoadResString(static_cast<Text>(static_cast<std::uint32_t>(firstText) + (number - first)));
    }
    return LoadResString(otherwise);
}

// A code other than these three counts as work, even if it has no text.
bool IsAtWork(const CDriveRecord& drive)
{
    const Operation operation = drive.OperationCode;
    return operation != Operation::None && operation != Operation::Idle && operation != Operation::Finished;
}

QString FormatGroup(const CDeviceRecord& device)
{
    return device.GroupName.empty() ? LoadResString(Text::NoDeviceGroup) : base::ToQString(device.GroupName);
}

QString FormatUse(const CDeviceRecord& device)
{
    return LoadResString(device.IsInUse() ? Text::StatusInUse : Text::StatusReady);
}

/// A device that works for somebody unnamed shows a blank, since "none" would be untrue.
QString FormatOwner(const CDeviceRecord& device, bool atWork)
{
    return device.Owner.empty() && !atWork ? LoadResString(Text::ValueNotSet) : base::ToQString(device.Owner);
}

} // namespace

QString FormatAdapterNumber(const CAdapterRecord& adapter, AdapterValue which)
{
    constexpr std::uint32_t kNotSet = tape::TapeAdapterRecord::kNotSet;
    constexpr std::uint32_t kNoChannel = 0xFF;
    const std::uint32_t value = adapter.Value(which);
    // Each case below brings its own test, because the fields mark a missing value differently.
    const auto format = [value](const char* pattern, bool isSet) {
        return isSet ? base::FormatText(pattern, value) : LoadResString(Text::ValueNotSet);
    };
    switch (which) {
    case AdapterValue::Number: return format("%lu", value != kUnset);
    case AdapterValue::HostScsiId:
    case AdapterValue::BusSlot: return format("%lu", value != kNotSet);
    // The table lists kUnset, which reads as not set, while an unlisted bus such as 3 reads as
    // unknown.
    case AdapterValue::Bus: return TextOfCode(value, kBuses, Text::ValueUnknown);
    case AdapterValue::Interrupt:
    // These two have a second mark for a missing value, 0xFF.
    case AdapterValue::DmaChannel: return format("%lu", value != kNotSet && value != kNoChannel);
    // Other values are shown in hexadecimal, so 768 appears as 300, and 0 counts as not set.
    default: return format("%lX", value != 0);
    }
}

QString FormatDeviceTitle(const CDeviceRecord& device)
{
    return base::ToQString(device.Vendor + ' ' + device.Product);
}

QString FormatByteA(const CDeviceRecord& device)
{
    // Only 1 selects the first text; 0 and numbers above 1 give the second.
    return LoadResString(device.ByteA == 1 ? Text::ScsiVersion1 : Text::ScsiVersion2);
}

QString FormatChangerGroup(const CChangerRecord& changer)
{
    return FormatGroup(changer);
}

QString FormatChangerStatus(const CChangerRecord& changer)
{
    // Tested first, so attention hides busy and in use.
    if (changer.ChangerState == tape::ChangerState::Attention)
        return LoadResString(Text::StatusAttention);
    return changer.IsBusy() ? LoadResString(Text::StatusBusy) : FormatUse(changer);
}

QString FormatChangerOperation(const CChangerRecord& changer)
{
    return TextOfCode(changer.ChangerState, kChangerOperations, Text::ValueNotSet);
}

QString FormatChangerOwner(const CChangerRecord& changer)
{
    // For a changer, being in use counts as work; a drive is judged by its operation instead.
    return FormatOwner(changer, changer.IsInUse());
}

QString FormatDriveGroup(const CDriveRecord& drive)
{
    return FormatGroup(drive);
}

QString FormatDriveStatus(const CDriveRecord& drive)
{
    // Offline likewise takes precedence over busy and in use.
    if (drive.BusyFlags & tape::busy_flag::kOffline)
        return LoadResString(Text::StatusOffline);
    return drive.IsBusy() ? LoadResString(Text::StatusBusy) : FormatUse(drive);
}

QString FormatDriveOperation(const CDriveRecord& drive)
{
    // A resting drive shows not set, while one at work with an unlisted code shows unknown, so the
    // two remain distinct.
    return IsAtWork(drive) ? TextOfCode(drive.OperationCode, kDriveOperations, Text::ValueUnknown)
                           : LoadResString(Text::ValueNotSet);
}

QString FormatDriveOwner(const CDriveRecord& drive)
{
    return FormatOwner(drive, IsAtWork(drive));
}

QString FormatDeviceState(const CDriveRecord& drive)
{
    // Code 0 is listed and reads as unknown; a code above 7 is unlisted and reads as other.
    return TextOfCode(drive.DeviceState, kTechnologies, Text::ValueOther);
}

QString FormatDeviceClass(const CDriveRecord& drive)
{
    return TextOfCode(drive.DeviceClass, kCompressions, Text::ValueNotSet);
}

QString FormatMediumType(const CDriveRecord& drive)
{
    // For type 0 the drive's technology, held in DeviceState, decides instead: state 4 lies in the
    // run from 2 to 7 and gives MediumFourMillimetre plus 2.
    return drive.MediumType == 0 ? TextOfCode(drive.DeviceState, kDefaultMediumTypes, Text::ValueUnknown)
                                 : FormatMediumType(drive.MediumType);
}

QString FormatDensityCode(const CDriveRecord& drive)
{
    return FormatDensityCode(drive.DensityCode);
}

QString FormatMediumType(std::uint8_t mediumType)
{
    return TextOfCode(mediumType, kMediumTypes, Text::ValueOther);
}

QString FormatDensityCode(std::uint8_t densityCode)
{
    // Density 0 needs no such detour, as it has a text of its own, DensityDefault.
    return TextOfCode(densityCode, kDensities, Text::ValueOther);
}

} // namespace unitdesk
