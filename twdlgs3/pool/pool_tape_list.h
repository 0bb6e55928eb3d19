#pragma once

#include "common/records/tape_record.h"
#include "twdlgs3/sheet/list_place.h"

#include <unordered_map>

namespace twdlgs3 {

/// One set of one pool.
struct PoolSet {
    std::uint32_t poolId = 0;
    records::TapeSet set{};

    bool operator==(const PoolSet&) const = default;
};

struct CPoolTapeRow {
    explicit CPoolTapeRow(const records::TapeRecord& tape);
    CPoolTapeRow(std::uint32_t id, QString cells, PoolSet place);

    bool IsMoved() const { return current != stored; }

    std::uint32_t tapeId;
    QString text;
    /// Where the database has the tape.
    PoolSet stored;
    /// That of the list which holds the row.
    PoolSet current;
};

/// The tapes of one set of a pool. New rows go last, whatever the list is sorted by.
class CPoolTapeList final : public twstatus::CColumnList {
public:
    explicit CPoolTapeList(records::TapeSet set) : place_{.set = set} {}

    /// Makes the control, with its columns.
    bool Create(QWidget* page, ui::Id id, unsigned style);
    void ShowNames();
    void ShowSerialNumbers();

    /// For the rows that are added from now on.
    void SetPool(std::uint32_t poolId) { place_.poolId = poolId; }

    int RowCount() const { return List().GetCount(); }
    void AddRow(CPoolTapeRow row);
    // The index must be that of a row.
    CPoolTapeRow& RowAt(int index) { return rows_.at(GetRowData(index)); }
    CPoolTapeRow RemoveRow(int index);
    void DestroyRow(int index);
    void ClearRows();

private:
    static constexpr int kColumnCount = 4;

    void SetWidths(const std::array<int, kColumnCount>& widths);

    PoolSet place_;
    /// By row data, which sorting leaves with its row.
    std::unordered_map<twstatus::RowData, CPoolTapeRow> rows_;
    twstatus::RowData nextKey_ = 0;
};

} // namespace twdlgs3
