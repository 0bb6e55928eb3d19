#include "unitdesk/devices/dialogs/media_database.h"

#include "common/records/database.h"
#include "platform/base/clock.h"
#include "platform/base/format.h"
#include "platform/dos/paths.h"
#include "unitdesk/devices/dialogs/labelling.h"
#include "unitdesk/devices/records/texts.h"
#include "unitdesk/shell/support/decimal_strings.h"

#include <QComboBox>

namespace unitdesk {
namespace {

using records::PoolRecord;
using records::TapeRecord;

/// A table that did not open finds nothing.
template <class Record>
records::Table<Record> Open(const CTSDoc& document)
{
    const std::string directory = document.GetTapeServerDatabaseDir();
    document.UseServerConnection();
    const auto path = dos::Resolve(directory + '\\' + std::string(Record::kFileName));
    return records::Table<Record>(path && !directory.empty() ? *path : base::HostPath());
}

std::string_view Significant(std::string_view digits)
{
    return digits.substr(std::min(digits.find_first_not_of('0'), digits.size()));
}

bool HasSerialLeft(const PoolRecord& pool)
{
    std::string end;
    return AddDecimalStrings(pool.serialBase.c_str(), pool.serialRange.c_str(), end) == DecimalSum::Done &&
           pool.nextSerial.find_first_of("0123456789") == 0 &&
           CompareDecimalStrings(Significant(end), Significant(pool.nextSerial)) > 0;
}

} // namespace

std::optional<TapeRecord> FindTapeRecord(const CTSDoc& document, const CMediaRecord& medium)
{
    return Open<TapeRecord>(document).Find(TapeRecord::ByMedium,
                                           {.name = base::ToBytes(FormatMediaName(medium)),
                                            .sequence = static_cast<std::uint16_t>(medium.Sequence),
                                            .mediaId = medium.MediaId});
}

std::string GetMediaPoolName(const CMediaRecord& medium)
{
    const auto tape = medium.Document ? FindTapeRecord(*medium.Document, medium) : std::nullopt;
    const auto pool = tape ? Open<PoolRecord>(*medium.Document).FindById(tape->poolId) : std::nullopt;
    return pool ? pool->name : base::ToBytes(FormatNoPool());
}

std::string ProposeMediaSerial(const CTSDoc& document, const std::string& poolName)
{
    if (const auto pool = Open<PoolRecord>(document).Find(PoolRecord::ByName, {.name = poolName});
        pool && HasSerialLeft(*pool))
        return pool->nextSerial;

    auto tapes = Open<TapeRecord>(document);
    if (!tapes.IsOpen())
        return {};
    // Counting on finds what waiting for the clock would.
    for (auto time = static_cast<std::uint32_t>(base::Now().toSecsSinceEpoch());; ++time) {
        if (std::string serial = base::Format("W6%010lu", time);
            !tapes.Find(TapeRecord::BySerialNumber, {.serialNumber = serial}))
            return serial;
    }
}

int FillPoolCombo(const CTSDoc& document, QComboBox& combo, bool includeNoPoolName)
{
    combo.clear();
    for (const PoolRecord& pool : Open<PoolRecord>(document).All(PoolRecord::ByName)) {
        if (includeNoPoolName || !base::EqualsIgnoringCase(pool.name, base::ToBytes(FormatNoPool())))
            combo.addItem(base::ToQString(pool.name));
    }
    return combo.count();
}

bool IsMediaSerialFree(const CTSDoc& document, const std::string& serial)
{
    return !FindMediaSerialHolder(document, serial);
}

std::optional<TapeRecord> FindMediaSerialHolder(const CTSDoc& document, const std::string& serial)
{
    const TapeRecord like{.serialNumber = serial.substr(0, kLongestSerial)};
    const auto records = Open<TapeRecord>(document).FindAll(TapeRecord::BySerialNumber, like);
    const auto live = std::ranges::find_if_not(records, &TapeRecord::IsErased);
    return live != records.end() ? std::optional(*live) : std::nullopt;
}

} // namespace unitdesk
