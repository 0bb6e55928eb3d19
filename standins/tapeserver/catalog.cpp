#include "standins/tapeserver/catalog.h"

#include "platform/base/clock.h"
#include "platform/base/text.h"
#include "standins/tapeserver/home.h"

namespace tapeserver {
namespace {

using namespace records;
using tape::Status;

template <class Record>
std::optional<Table<Record>> OpenTable(std::string_view server)
{
    const auto file = FindInHome(server, "DATABASE\\" + std::string(Record::kFileName));
    if (!file)
        return std::nullopt;
    Table<Record> table(*file, btrieve::OpenMode::Update);
    Require(table.IsOpen(), Status::DatabaseError);
    return table;
}

std::string Successor(std::string digits)
{
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        if (*digit != '9') {
            ++*digit;
            return digits;
        }
        *digit = '0';
    }
    return '1' + digits;
}

} // namespace

Catalog::Catalog(std::string_view server)
    : server_(server), tapes_(OpenTable<TapeRecord>(server)), pools_(OpenTable<PoolRecord>(server))
{
}

std::optional<TapeRecord> Catalog::Find(const Medium& medium)
{
    const TapeRecord like{.name = medium.name,
                          .sequence = static_cast<std::uint16_t>(medium.sequence),
                          .mediaId = medium.id,
                          .serialNumber = medium.serial};
    // A copy shares its label with its source, so the serial decides. A blank medium has nothing else.
    for (const TapeRecord& record :
         tapes_->FindAll(medium.IsBlank() ? TapeRecord::BySerialNumber : TapeRecord::ByMedium, like)) {
        const bool sameSerial = base::EqualsIgnoringCase(record.serialNumber, medium.serial);
        if (medium.IsBlank() ? !medium.serial.empty() && record.IsErased() : sameSerial && !record.IsErased())
            return tapes_->FindById(record.id);
    }
    return std::nullopt;
}

std::optional<TapeRecord> Catalog::Holder(const std::string& serial)
{
    const auto records = serial.empty() ? std::vector<TapeRecord>()
                                        : tapes_->FindAll(TapeRecord::BySerialNumber, {.serialNumber = serial});
    const auto live = std::ranges::find_if_not(records, &TapeRecord::IsErased);
    return live != records.end() ? std::optional(*live) : std::nullopt;
}

bool Catalog::IsKeptByAnother(const std::string& serial, const Medium& medium)
{
    if (serial.empty())
        return false;
    std::vector<Medium> others = Hardware(server_).Media();
    // The request has not changed the medium yet, so that it is still among them.
    if (const auto self = std::ranges::find(others, medium); self != others.end())
        others.erase(self);
    // A medium that has no record of its own still carries what was written on it. Only an erase gives a serial up,
    // and leaves the erased record that says so.
    return std::ranges::any_of(others, [&](const Medium& other) {
        return base::EqualsIgnoringCase(other.serial, serial) && !(other.IsBlank() && Find(other));
    });
}

bool Catalog::IsInUse(const std::string& serial, const Medium& medium)
{
    return Holder(serial).has_value() || IsKeptByAnother(serial, medium);
}

std::optional<TapeRecord> Catalog::RecordOf(const Medium& before, const Medium& after)
{
    const auto found = Find(before);
    if (found && !found->IsErased())
        return found;
    // A serial names one medium. The record that holds it is this medium's, even where an old copy of the record
    // was written back over a newer label, and no second record may get it.
    const auto holder = base::EqualsIgnoringCase(after.serial, before.serial) ? Holder(after.serial) : std::nullopt;
    // Unless the medium still has a record of its own, an erased one: then another medium has taken the serial since.
    // Nor while another medium carries the serial, whose record it can be.
    Require(!(holder && (found || IsKeptByAnother(after.serial, before))), Status::SerialInUse);
    const auto chosen = holder ? holder : found;
    return chosen ? tapes_->FindById(chosen->id) : std::nullopt;
}

void Catalog::Save(const Medium& before, const Medium& after, std::uint32_t poolId, bool rewritten,
                   const tape::TapeDeviceRecord& device)
{
    const Stamp now = Stamp::From(base::Now());
    const auto existing = RecordOf(before, after);
    TapeRecord record = existing.value_or(TapeRecord{.firstFormat = now, .location = TapeLocation::OnSite});
    record.name = after.name;
    record.sequence = static_cast<std::uint16_t>(after.sequence);
    record.mediaId = after.id;
    record.serialNumber = after.serial;
    record.poolId = poolId;
    record.erased = {};
    if (poolId == PoolRecord::kSystemPoolId)
        record.set = TapeSet::Save;
    if (rewritten || !existing) {
        record.mediaType = device.mediumType;
        record.densityCode = device.densityCode;
        record.lastFormat = record.lastWritten = now;
        record.expires =
            after.expiry ? RecordDate::From(QDateTime::fromSecsSinceEpoch(after.expiry).date()) : RecordDate();
        record.current = {};
    }
    Require(existing ? tapes_->Update(record) : tapes_->Insert(record).has_value(), Status::DatabaseError);
}

void Catalog::NoteNewMedium(const Medium& before, const Medium& after, const tape::NewMedium& request,
                            const tape::TapeDeviceRecord& device)
{
    if (!tapes_)
        return;
    Require(base::EqualsIgnoringCase(after.serial, before.serial) || !IsInUse(after.serial, before),
            Status::SerialInUse);
    auto pool = pools_ ? pools_->Find(PoolRecord::ByName, {.name = request.pool}) : std::nullopt;
    Require(pool || !(request.flags & tape::kAssignMedium), Status::NoSuchPool);

    // The next serial is the pool's proposal, so it must also pass those that were typed, or that a batch took ahead.
    // It moves on before the record takes the serial: a request cut short between the two files leaves a serial
    // unused, and never a proposal that is in use.
    const auto taken = [&](const std::string& serial) {
        return base::EqualsIgnoringCase(serial, after.serial) || IsInUse(serial, before);
    };
    if (pool && (request.flags & tape::kNewSerial) && taken(pool->nextSerial)) {
        while (taken(pool->nextSerial))
            pool->nextSerial = Successor(pool->nextSerial);
        Require(pools_->Update(*pool), Status::DatabaseError);
    }

    Save(before, after, pool ? pool->id : 0, request.flags & tape::kFormatMedium, device);
}

void Catalog::NoteCopy(const Medium& source, const Medium& before, const Medium& after,
                       const tape::TapeDeviceRecord& device)
{
    if (tapes_)
        Save(before, after, Find(source).value_or(TapeRecord()).poolId, true, device);
}

void Catalog::NoteErase(const Medium& medium)
{
    if (auto record = tapes_ && !medium.IsBlank() ? Find(medium) : std::nullopt) {
        record->erased = RecordDate::From(base::Now().date());
        Require(tapes_->Update(*record), Status::DatabaseError);
    }
}

bool Catalog::HasTakenIn(const Medium& before, const Medium& after)
{
    // A label has a live record once it is written, and none once it is erased.
    const auto hasRecord = [this](const Medium& medium) { return !medium.IsBlank() && Find(medium).has_value(); };
    return tapes_ && (after.IsBlank() ? !hasRecord(before) : hasRecord(after));
}

} // namespace tapeserver
