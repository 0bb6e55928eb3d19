/*
 * Turns the records of adapters, changers, drives and media into the content of information pages.
 * Each constructor builds a complete InfoContent and hands it to the base class, which paints it;
 * the helpers before them choose and format the lines. Values are taken from the record at that
 * moment, so a page does not follow later changes. A page uses only the parts it needs, and their
 * order on screen is the base class's, not that of the initialisers.
 */
#include "unitdesk/devices/dialogs/info_pages.h"

#include "common/tape_protocol/adapter_record.h"
#include "platform/base/format.h"
#include "unitdesk/devices/kinds/badges.h"
#include "unitdesk/devices/kinds/media_kind.h"
#include "unitdesk/devices/kinds/state_kind.h"
#include "unitdesk/devices/records/lookups.h"
#include "unitdesk/devices/records/texts.h"
#include "unitdesk/shell/support/intl.h"

namespace unitdesk {
namespace {

using base::ToQString;
using records::TapeRecord;
using tape::TapeAdapterRecord;

LabelledValues AdapterLines(const CAdapterRecord& adapter)
{
    // The order here is the order on the page, and a further adapter value needs only another
    // entry.
    constexpr std::pair<Text, AdapterValue> kLines[] = {
        {Text::AdapterNumberLabel, AdapterValue::Number}, {Text::HostScsiIdLabel, AdapterValue::HostScsiId},
        {Text::BusSlotLabel, AdapterValue::BusSlot},      {Text::BusLabel, AdapterValue::Bus},
        {Text::IoPortLabel, AdapterValue::IoPort},        {Text::MemoryAddressLabel, AdapterValue::MemoryAddress},
        {Text::InterruptLabel, AdapterValue::Interrupt},  {Text::DmaChannelLabel, AdapterValue::DmaChannel},
    };
    LabelledValues lines;
    for (const auto& [label, value] : kLines)
        lines.push_back({label, FormatAdapterNumber(adapter, value)});
    return lines;
}

InfoContent::Check AdapterFlag(const CAdapterRecord& adapter, Text label, std::uint32_t flag)
{
    // The flag is a bit mask: with flags 0110 and mask 0100 the check is set, with mask 0001 it is
    // clear.
    return {label, (adapter.Value(AdapterValue::Flags) & flag) != 0};
}

// Shared by changers and drives. The picture is passed in because PictureOf is called with the
// changer's or the drive's own record type.
InfoContent DescribeDevice(const CDeviceRecord& device, QPixmap picture)
{
    return {.picture = std::move(picture),
            .identity = IdentityLines(device),
            .values = {{Text::BoardLabel, ToQString(GetBoardTextOfDevice(device))},
                       {Text::ScsiIdLabel, QString::number(device.ScsiId)},
                       {Text::LunLabel, QString::number(device.Lun)},
                       {Text::ScsiVersionLabel, FormatByteA(device)}}};
}

QString FormatTapeFormat(std::uint8_t code)
{
    constexpr Text kFormats[] = {Text::TapeFormat0, Text::TapeFormat1, Text::TapeFormat2, Text::TapeFormat3};
    // The code is the index into the table, so 0 to 3 have their own texts and 4 or more gives the
    // text for other values. It is unsigned and needs no lower bound.
    return LoadResString(code < std::size(kFormats) ? kFormats[code] : Text::ValueOther);
}

LabelledValues RecordingLines(const CMediaRecord& medium, const TapeRecord& tape)
{
    // The tests narrow the lines step by step: a blocked medium gets none, one in the next state
    // only its write protection, and any other all four. A medium that meets both tests is treated
    // as blocked.
    if (IsBlocked(medium))
        return {};
    const LabelledValue protection{Text::WriteProtectedLabel, FormatMediaStateText(medium)};
    if (IsMediaState40097(medium))
        return {protection};
    return {protection,
            {Text::TapeFormatLabel, FormatTapeFormat(tape.formatCode)},
            {Text::DensityLabel, FormatDensityCode(tape.densityCode)},
            {Text::MediumTypeLabel,
             tape.mediaType == 0 ? LoadResString(Text::MediumTypeDefault) : FormatMediumType(tape.mediaType)}};
}

QString FormatDay(records::RecordDate date)
{
    // An unset date becomes an empty text, so the label stays on the page with nothing beside it.
    return date.IsSet() ? FormatDate(date.year, date.month, date.day) : QString();
}

QString FormatStamp(const records::Stamp& stamp)
{
    const auto& [date, time] = stamp;
    // Date and time are tested separately. A packed time of 0 counts as no time, which leaves the
    // date and the space after it.
    return FormatDay(date) + u' ' +
           (time.Packed() != 0 ? FormatTime(time.hours, time.minutes, time.seconds) : QString());
}

QString FormatDuration(std::uint32_t seconds)
{
    // Hours are not wrapped into days, and left-over seconds are dropped: 93784 seconds are 26 h 3
    // min 4 s and appear as 26:03.
    const std::chrono::hh_mm_ss duration{std::chrono::seconds(seconds)};
    return base::FormatText("%lu:%02lu", duration.hours().count(), duration.minutes().count());
}

} // namespace

CAdapterInfoPage::CAdapterInfoPage(const CAdapterRecord& adapter)
    : CInfoPage({.picture = LoadResBitmap(Bitmap::AdapterPicture),
                 .description = {{ToQString(adapter.HeadingText), ToQString(adapter.DetailText)}},
                 .values = AdapterLines(adapter)})
{
}

CAdapterFlagsPage::CAdapterFlagsPage(const CAdapterRecord& adapter)
    : CInfoPage({.checks = {AdapterFlag(adapter, Text::AdapterBusMaster, TapeAdapterRecord::kBusMaster),
                            AdapterFlag(adapter, Text::AdapterScatterGather, TapeAdapterRecord::kScatterGather),
                            AdapterFlag(adapter, Text::AdapterConcurrent, TapeAdapterRecord::kConcurrent),
                            AdapterFlag(adapter, Text::AdapterSynchronous, TapeAdapterRecord::kSynchronous)}})
{
}

CChangerInfoPage::CChangerInfoPage(const CChangerRecord& changer)
    : CInfoPage(DescribeDevice(changer, PictureOf(changer)))
{
}

CChangerSlotsPage::CChangerSlotsPage(const CChangerRecord& changer)
    : CInfoPage({.numbers = {{Text::DriveCountLabel, changer.DriveCount},
                             {Text::SlotsPerMagazineLabel, changer.SlotsPerMagazine},
                             {Text::SlotCountLabel, changer.SlotCount},
                             {Text::SlotsInUseLabel, changer.SlotsInUse}},
                 .bar = {{Text::SlotsInUseBar, changer.SlotCount, changer.SlotsInUse}},
                 .checks = {{Text::ChangerCleans, changer.CanClean()},
                            {Text::ChangerImports, changer.ImportExportCount != 0},
                            {Text::ChangerReadsBarcodes, changer.Barcode != 0}}})
{
}

CDeviceInfoPage::CDeviceInfoPage(const CDriveRecord& drive) : CInfoPage(DescribeDevice(drive, PictureOf(drive))) {}

CDeviceDataPage::CDeviceDataPage(const CDriveRecord& drive)
    : CInfoPage({.values = {{Text::CompressionLabel, FormatDeviceClass(drive)},
                            {Text::BlockSizeLabel, base::GroupThousands(drive.CountA)},
                            {Text::BufferSizeLabel, base::GroupThousands(drive.CountB)},
                            {Text::MediumTypeLabel, FormatMediumType(drive)},
                            {Text::TechnologyLabel, FormatDeviceState(drive)},
                            {Text::DensityLabel, FormatDensityCode(drive)}}})
{
}

CMediaInfoPage::CMediaInfoPage(const CMediaRecord& medium, const TapeRecord& tape)
    : CInfoPage({.picture = PictureOf(medium), .identity = MediaLines(medium), .values = RecordingLines(medium, tape)})
{
}

CMediaDatesPage::CMediaDatesPage(const TapeRecord& tape)
    : CInfoPage({.values = {{Text::ExpiresLabel, FormatDay(tape.expires)},
                            {Text::FirstFormattedLabel, FormatStamp(tape.firstFormat)},
                            {Text::LastFormattedLabel, FormatStamp(tape.lastFormat)},
                            {Text::TimeInUseLabel, FormatDuration(tape.total.seconds)}},
                 .numbers = {{Text::CurrentAccessesLabel, tape.current.headerAccesses},
                             {Text::CurrentWrittenLabel, tape.current.kilobytesWritten},
                             {Text::TotalAccessesLabel, tape.total.headerAccesses},
                             {Text::TotalWrittenLabel, tape.total.kilobytesWritten}}})
{
}

CMediaCountsPage::CMediaCountsPage(const TapeRecord& tape)
    : CInfoPage({.numbers = {{Text::MediaErrorsLabel, tape.total.mediaErrors},
                             {Text::ReadErrorsLabel, tape.total.readErrors},
                             {Text::WriteErrorsLabel, tape.total.writeErrors}}})
{
}

} // namespace unitdesk
