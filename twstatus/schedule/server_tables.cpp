#include "twstatus/schedule/server_tables.h"

#include "platform/dos/files.h"
#include "twsnapin/network/product/home_directory.h"
#include "twsnapin/util/string_list.h"

#include <algorithm>

namespace twstatus {
namespace {

constexpr std::string_view kMediaTable = "\\NLM\\MEDIA.CTP";
constexpr std::string_view kBoardTable = "\\NLM\\BOARD.CTP";
constexpr std::string_view kDeviceTable = "\\NLM\\DEVICE.CTP";

constexpr std::size_t kTableSizeLimit = 32'768;
constexpr std::size_t kHeaderSize = 48;
constexpr std::size_t kMediaSize = 80;
constexpr std::size_t kSubRecordSize = 128;
constexpr std::size_t kBoardSize = 112;
constexpr std::size_t kDeviceSize = 100;

constexpr std::size_t kMaxTypeNames = 16;
constexpr std::size_t kMaxTypeNameLength = 16;

/// Hands out a table's bytes piece by piece. A piece beyond the end is empty, and the table is then unsound.
class CtpTable {
public:
    explicit CtpTable(base::ByteView bytes) : in_(bytes) {}

    base::Bytes Take(std::size_t size)
    {
        const base::ByteView piece = in_.Slice(offset_, size);
        offset_ += size;
        return {piece.begin(), piece.end()};
    }

    template <class Record>
    std::vector<Record> TakeRecords(std::uint32_t count, Record (*take)(CtpTable&))
    {
        std::vector<Record> records;
        while (records.size() < count && IsSound())
            records.push_back(take(*this));
        return records;
    }

    bool IsSound() const { return in_.Ok(); }

private:
    base::RecordReader in_;
    std::size_t offset_ = 0;
};

template <class Record>
std::optional<std::vector<Record>> ReadCtpTable(std::string_view server, std::string_view file,
                                                Record (*take)(CtpTable&))
{
    const std::string home = twnet::TWGETHOMEDIRECTORY2(server).value_or("");
    if (home.empty())
        return std::nullopt;
    const auto content = dos::ReadFile(home + std::string(file));
    if (!content || content->size() >= kTableSizeLimit)
        return std::nullopt;
    CtpTable table(base::AsBytes(*content));
    const std::uint32_t count = base::RecordReader(table.Take(kHeaderSize)).U32(20);
    auto records = table.TakeRecords(count, take);
    if (!table.IsSound())
        return std::nullopt;
    return records;
}

IdentifierPair PairAt(const base::RecordReader& in, std::size_t offset)
{
    return {in.I16(offset), in.I16(offset + 2)};
}

MediaSubRecord TakeSubRecord(CtpTable& table)
{
    const base::Bytes bytes = table.Take(kSubRecordSize);
    const base::RecordReader in(bytes);
    return {in.Text(64, 24), PairAt(in, 88), PairAt(in, 104), bytes};
}

MediaTableRecord TakeMedia(CtpTable& table)
{
    const base::Bytes bytes = table.Take(kMediaSize);
    const base::RecordReader in(bytes);
    MediaTableRecord media{in.Text(0, 20), PairAt(in, 28), {}, table.TakeRecords(in.U32(20), TakeSubRecord), bytes};
    for (std::size_t i = 0; i < media.devices.size(); ++i)
        media.devices[i] = PairAt(in, 32 + 4 * i);
    return media;
}

base::Bytes TakeBoard(CtpTable& table)
{
    return table.Take(kBoardSize);
}

DeviceTableRecord TakeDevice(CtpTable& table)
{
    const base::Bytes bytes = table.Take(kDeviceSize);
    const base::RecordReader in(bytes);
    return {PairAt(in, 32), PairAt(in, 52), bytes};
}

std::string TypeNameOf(const MediaTableRecord& media)
{
    return media.name.substr(0, std::min(media.name.find(' '), kMaxTypeNameLength));
}

} // namespace

std::optional<MediaRecords> ReadMediaRecords(std::string_view server, std::size_t maximum)
{
    auto records = ReadCtpTable(server, kMediaTable, TakeMedia);
    if (!records)
        return std::nullopt;
    const std::size_t count = records->size();
    records->resize(std::min(count, maximum));
    return MediaRecords{count, std::move(*records)};
}

std::optional<std::vector<MediaSubRecord>> ReadMediaSubRecords(std::string_view server, std::string_view name)
{
    const auto records = ReadCtpTable(server, kMediaTable, TakeMedia);
    if (!records)
        return std::nullopt;
    const auto media = std::ranges::find(*records, name, &MediaTableRecord::name);
    return media == records->end() ? std::vector<MediaSubRecord>() : media->subRecords;
}

std::optional<std::string> MediaNameForSubRecord(std::string_view server, std::string_view text, int mustBeZero,
                                                 IdentifierPair pair)
{
    const auto records = ReadCtpTable(server, kMediaTable, TakeMedia);
    if (!records)
        return std::nullopt;
    const auto matches = [&](const MediaSubRecord& sub) { return sub.text == text && sub.pair == pair; };
    for (const MediaTableRecord& media : *records) {
        if (mustBeZero == 0 && std::ranges::any_of(media.subRecords, matches))
            return media.name;
    }
    return records->empty() ? std::string() : records->front().name;
}

std::optional<std::string> MediaNameForSubRecord(std::string_view server, std::string_view text, std::int16_t first,
                                                 int mustBeZero, std::int16_t second)
{
    return MediaNameForSubRecord(server, text, mustBeZero, {first, second});
}

std::optional<std::vector<MediaSubRecord>> ReadMediaForDevice(std::string_view server, IdentifierPair device)
{
    const auto records = ReadCtpTable(server, kMediaTable, TakeMedia);
    if (!records)
        return std::nullopt;
    for (const MediaTableRecord& media : *records) {
        if (media.ownPair == device)
            return media.subRecords;
        if (!media.ownPair.IsNone() || media.devices.front().IsNone())
            continue;
        const auto sub = std::ranges::find(media.subRecords, device, &MediaSubRecord::device);
        if (sub != media.subRecords.end())
            return std::vector{*sub};
    }
    return std::vector<MediaSubRecord>();
}

std::optional<std::string> MediaNameForDevice(std::string_view server, IdentifierPair device)
{
    const auto records = ReadCtpTable(server, kMediaTable, TakeMedia);
    if (!records)
        return std::nullopt;
    std::string name;
    for (const MediaTableRecord& media : *records) {
        if (std::ranges::count(media.devices, device) > 0)
            name = media.name;
    }
    return name;
}

std::vector<std::string> ListMediaTypeNames(std::string_view server, std::vector<std::string> list)
{
    const MediaRecords first = ReadMediaRecords(server, kMaxTypeNames).value_or(MediaRecords());
    for (const MediaTableRecord& media : first.records)
        twnet::EXPANDSTRINGLIST(list, TypeNameOf(media));
    return list;
}

std::optional<std::string> FirstMediaTypeName(std::string_view server)
{
    const MediaRecords first = ReadMediaRecords(server, 1).value_or(MediaRecords());
    return first.records.empty() ? std::nullopt : std::optional(TypeNameOf(first.records.front()));
}

std::optional<std::vector<base::Bytes>> ReadBoards(std::string_view server)
{
    return ReadCtpTable(server, kBoardTable, TakeBoard);
}

std::optional<std::vector<DeviceTableRecord>> ReadDevicesByPair(std::string_view server, IdentifierPair listPair)
{
    auto devices = ReadCtpTable(server, kDeviceTable, TakeDevice);
    if (devices)
        std::erase_if(*devices, [&](const DeviceTableRecord& device) { return device.listPair != listPair; });
    return devices;
}

std::optional<DeviceLookup> ReadDevice(std::string_view server, IdentifierPair pair)
{
    const auto devices = ReadCtpTable(server, kDeviceTable, TakeDevice);
    if (!devices)
        return std::nullopt;
    const auto device = std::ranges::find(*devices, pair, &DeviceTableRecord::pair);
    return device == devices->end() ? DeviceLookup() : DeviceLookup{true, *device};
}

} // namespace twstatus
