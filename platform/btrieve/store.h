#pragma once

// How a record file lies in SQLite. Only the engine itself includes this.

#include "platform/btrieve/file.h"
#include "platform/sqlite/database.h"

namespace btrieve {

/// Every call throws sql::Error when the file fails it. The writing calls belong inside a transaction.
class Store {
public:
    /// Lays out an empty file.
    static void Format(sql::Database& database, const Layout& layout);

    Store(const base::HostPath& path, OpenMode mode);

    const Layout& GetLayout() const { return layout_; }
    std::uint32_t Count();

    /// Shows the records behind the place, in key order, for as long as `visit` answers true.
    void Walk(const Place& after, const std::function<bool(Place, base::Bytes)>& visit);
    std::optional<base::Bytes> Read(std::uint32_t position);

    sql::Transaction Begin() { return sql::Transaction(database_); }
    /// Fills in the record's automatic numbers and returns its position.
    std::uint32_t Insert(base::Bytes& record);
    void Replace(std::uint32_t position, base::ByteView old, base::ByteView record);
    void Remove(std::uint32_t position, base::ByteView old);

    Place PlaceOf(std::size_t key, base::ByteView record, std::uint32_t position) const;

private:
    void AssignNumber(std::size_t key, base::Bytes& record);
    void AddToKeys(std::uint32_t position, base::ByteView record);
    void RemoveFromKeys(std::uint32_t position, base::ByteView record);

    sql::Database database_;
    Layout layout_;
};

} // namespace btrieve
