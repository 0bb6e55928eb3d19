/*
 * Keeps a record file in SQLite tables: a record is one row under its position, and for each key
 * an entry holds the sort form of its value and that position. Insert, Replace and Remove change
 * records and entries in several statements, so a failure halfway must be undone by the caller's
 * transaction. Walk follows the entries in the byte order of their values and fetches the records
 * they point to. The layout is read and checked once, at opening, and the later calls cut records
 * by it.
 */
#include "platform/btrieve/store.h"

#include <algorithm>

namespace btrieve {
namespace {

// Positions only grow, so the entries of equal key values lie in the order of their insertion.
constexpr const char* kSchema = R"(
    CREATE TABLE file(record_length INTEGER NOT NULL, record_count INTEGER NOT NULL);
    CREATE TABLE segments(key_number INTEGER NOT NULL, duplicates INTEGER NOT NULL,
                          type INTEGER NOT NULL, start INTEGER NOT NULL, length INTEGER NOT NULL);
    CREATE TABLE records(position INTEGER PRIMARY KEY AUTOINCREMENT, data BLOB NOT NULL);
    CREATE TABLE entries(key_number INTEGER, value BLOB, position INTEGER,
                         PRIMARY KEY(key_number, value, position)) WITHOUT ROWID;
)";

void RequireSound(bool sound)
{
    if (!sound)
        throw sql::Error(sql::Failure::Damaged, "not a sound record file");
}

Layout ReadLayout(sql::Database& database)
{
    // Without a row the length becomes 0. No field fits into that, so the check at the end refuses
    // the file.
    Layout layout{database.Value<std::size_t>("SELECT record_length FROM file").value_or(0)};
    for (const sql::Row& row :
         database.Query("SELECT key_number, duplicates, type, start, length FROM segments ORDER BY rowid")) {
        const auto number = row.Get<std::size_t>(0);
        // Rows arrive key by key, so a number equal to the count of keys begins the next key. A
        // jump from key 0 to key 2 is refused below, as 2 < 1 is false.
        if (number == layout.keys.size())
            layout.keys.push_back({.duplicates = row.Get<Duplicates>(1)});
        RequireSound(number < layout.keys.size());
        layout.keys[number].segments.push_back(
            {row.Get<FieldType>(2), row.Get<std::size_t>(3), row.Get<std::size_t>(4)});
    }
    // Types and offsets were taken from the file as bare numbers. Unknown types and fields beyond
    // the record must stop here, before a record is cut by them.
    RequireSound(layout.IsValid());
    return layout;
}

} // namespace

void Store::Format(sql::Database& database, const Layout& layout)
{
    sql::Transaction transaction(database);
    database.ExecuteScript(kSchema);
    database.Execute("INSERT INTO file VALUES(?, 0)", layout.recordLength);
    for (std::size_t number = 0; number < layout.keys.size(); ++number) {
        const Key& key = layout.keys[number];
        // ReadLayout rebuilds keys and segments from the order of these rows, so they are written
        // in the order of the layout.
        for (const Field& segment : key.segments)
            database.Execute("INSERT INTO segments VALUES(?, ?, ?, ?, ?)", number, key.duplicates, segment.type,
                             segment.offset, segment.length);
    }
    transaction.Commit();
}

// The layout is read through database_, which therefore has to stay declared before layout_ in the
// class.
Store::Store(const base::HostPath& path, OpenMode mode)
    : database_(path, mode == OpenMode::Update ? sql::OpenMode::Existing : sql::OpenMode::ReadOnly),
      layout_(ReadLayout(database_))
{
}

// Insert and Remove keep this number up to date, so a count need not go through the records.
std::uint32_t Store::Count()
{
    return database_.Value<std::uint32_t>("SELECT record_count FROM file").value_or(0);
}

void Store::Walk(const Place& after, const std::function<bool(Place, base::Bytes)>& visit)
{
    // SQLite keeps the table order of a CROSS JOIN: the entries lead, and their primary key yields
    // the rows already in order. The comparison of pairs goes on within equal values: behind value
    // 5 at position 1 comes value 5 at position 2, then the greater values.
    for (const sql::Row& row :
         database_.Query("SELECT value, position, data FROM entries CROSS JOIN records USING(position) "
                         "WHERE key_number = ? AND (value, entries.position) > (?, ?) "
                         "ORDER BY value, entries.position",
                         after.key, after.value, after.position)) {
        Place place{after.key, row.Blob(0), row.Get<std::uint32_t>(1)};
        base::Bytes record = row.Blob(2);
        // An order that does not advance would keep a reader walking for ever.
        RequireSound(record.size() == layout_.recordLength && place > after);
        if (!visit(std::move(place), std::move(record)))
            return;
    }
}

std::optional<base::Bytes> Store::Read(std::uint32_t position)
{
    return database_.Value<base::Bytes>("SELECT data FROM records WHERE position = ?", position);
}

// Numbers are assigned first, since the stored bytes and the entries are both made from the
// finished record. A duplicate shows only after the record's row is written.
std::uint32_t Store::Insert(base::Bytes& record)
{
    for (std::size_t key = 0; key < layout_.keys.size(); ++key)
        AssignNumber(key, record);
    const auto position = static_cast<std::uint32_t>(database_.Insert("INSERT INTO records(data) VALUES(?)", record));
    AddToKeys(position, record);
    database_.Execute("UPDATE file SET record_count = record_count + 1");
    return position;
}

void Store::Replace(std::uint32_t position, base::ByteView old, base::ByteView record)
{
    // The old entries go first. Otherwise a record that keeps its unique value would meet its own
    // entry in AddToKeys and be refused as a duplicate.
    RemoveFromKeys(position, old);
    AddToKeys(position, record);
    database_.Execute("UPDATE records SET data = ? WHERE position = ?", record, position);
}

void Store::Remove(std::uint32_t position, base::ByteView old)
{
    RemoveFromKeys(position, old);
    database_.Execute("DELETE FROM records WHERE position = ?", position);
    database_.Execute("UPDATE file SET record_count = record_count - 1");
}

Place Store::PlaceOf(std::size_t key, base::ByteView record, std::uint32_t position) const
{
    const Key& definition = layout_.keys[key];
    // A record of full length has all bytes of every segment, so a sort form always exists here.
    return {key, definition.SortForm(definition.ValueIn(record)).value(), position};
}

void Store::AssignNumber(std::size_t key, base::Bytes& record)
{
    const Field& field = layout_.keys[key].segments.front();
    // A field with any byte other than zero already has its number and is left as it is.
    if (field.type != FieldType::AutoIncrement || std::ranges::any_of(field.In(record), std::identity()))
        return;

    // Entries hold the number with its most significant byte first, so the greatest blob is the
    // greatest number. Without entries the count starts from zero, and the first record gets 1.
    const auto greatest = database_.Value<base::Bytes>("SELECT max(value) FROM entries WHERE key_number = ?", key);
    base::Bytes number = greatest.value_or(base::Bytes(field.length));
    RequireSound(number.size() == field.length);
    std::ranges::reverse(number);
    // Adds 1 from the least significant byte and carries on while a byte wraps to 0: 255 (FF 00 00
    // 00) becomes 00 01 00 00, which is 256. When all bytes wrap, the numbers are used up and the
    // record stays unchanged.
    for (std::uint8_t& byte : number) {
        if (++byte != 0)
            return base::RecordWriter(record).Slice(field.offset, number);
    }
    throw sql::Error(sql::Failure::Constraint, "no number is left");
}

void Store::AddToKeys(std::uint32_t position, base::ByteView record)
{
    for (std::size_t key = 0; key < layout_.keys.size(); ++key) {
        const base::Bytes value = PlaceOf(key, record, position).value;
        // The primary key of the entries includes the position and would accept equal values, so a
        // refused duplicate has to be looked for here.
        if (layout_.keys[key].duplicates == Duplicates::Refused &&
            database_.Exists("SELECT 1 FROM entries WHERE key_number = ? AND value = ?", key, value))
            throw sql::Error(sql::Failure::Constraint, "duplicate key value");
        database_.Execute("INSERT INTO entries VALUES(?, ?, ?)", key, value, position);
    }
}

// Entries are found by the value computed from the record, so it must be the bytes as stored.
// Other bytes would leave the old entries behind.
void Store::RemoveFromKeys(std::uint32_t position, base::ByteView record)
{
    for (std::size_t key = 0; key < layout_.keys.size(); ++key)
        database_.Execute("DELETE FROM entries WHERE key_number = ? AND value = ? AND position = ?", key,
                          PlaceOf(key, record, position).value, position);
}

} // namespace btrieve
