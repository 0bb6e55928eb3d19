/*
 * Keeps a column list of tapes in step with a map that holds the data behind each row. Each row
 * carries a key into the map as its row data, so sorting the control does not disturb the link.
 * Rows must therefore come and go through AddRow, DestroyRow and ClearRows, which change both.
 */
#include "twdlgs3/pool/pool_tape_list.h"

#include "platform/base/format.h"
#include "standins/resources/twres3/twres3.h"

namespace twdlgs3 {
namespace {

using twres3::Text;

// The titles, the width arrays and the cells of RowText follow this order.
enum { kName, kMediaId, kSequence, kSerialNumber };

constexpr Text kTitles[] = {Text::MediaNameTitle, Text::MediaIdTitle, Text::SequenceTitle, Text::SerialNumberTitle};
constexpr std::array kAllWidths = {150, 40, 40, 200};
constexpr std::array kNameWidths = {150, 40, 40, 0};
constexpr std::array kSerialNumberWidths = {0, 0, 0, 200};

QString RowText(const records::TapeRecord& tape)
{
    return JoinCells({base::ToQString(tape.name), base::FormatText("%lX", tape.mediaId), QString::number(tape.sequence),
                      base::ToQString(tape.serialNumber)});
}

} // namespace

CPoolTapeRow::CPoolTapeRow(const records::TapeRecord& tape)
    : CPoolTapeRow(tape.id, RowText(tape), {tape.poolId, tape.set})
{
}

CPoolTapeRow::CPoolTapeRow(std::uint32_t id, QString cells, PoolSet place)
    : tapeId(id), text(std::move(cells)), stored(place), current(place)
{
}

bool CPoolTapeList::Create(QWidget* page, ui::Id id, unsigned style)
{
    if (!CreateColList(kColumnCount, page, id, style))
        return false;
    for (int column = 0; const Text title : kTitles)
        SetColumnTitle(column++, twres3::TWGETSTRING(title));
    SetColumnType(kSequence, twstatus::ColumnType::Number);
    SetWidths(kAllWidths);
    return true;
}

void CPoolTapeList::ShowNames()
{
    SetWidths(kNameWidths);
    SortByColumn(kName, false);
}

void CPoolTapeList::ShowSerialNumbers()
{
    SetWidths(kSerialNumberWidths);
    SortByColumn(kSerialNumber, false);
}

/// The serial number can always be dragged into view; the other columns stay hidden.
void CPoolTapeList::SetWidths(const std::array<int, kColumnCount>& widths)
{
    for (int column = 0; const int width : widths) {
        SetColumnWidth(column, width);
        SetColumnStyle(column, width == 0 && column != kSerialNumber ? unsigned{twstatus::COLF_NOSIZE} : 0);
        ++column;
    }
}

void CPoolTapeList::AddRow(CPoolTapeRow row)
{
    // Whatever place the row brings along, it now lies in this list; stored stays, so IsMoved can
    // tell the two apart.
    row.current = place_;
    // Keys are not reused, even after ClearRows, so a new row cannot meet an old entry.
    SetRowData(List().InsertRowAt(RowCount(), row.text), nextKey_);
    rows_.emplace(nextKey_++, std::move(row));
}

CPoolTapeRow CPoolTapeList::RemoveRow(int index)
{
    // A copy, because DestroyRow erases the entry that RowAt refers to.
    CPoolTapeRow row = RowAt(index);
    DestroyRow(index);
    return row;
}

void CPoolTapeList::DestroyRow(int index)
{
    // The key is read from the control, so this has to precede DeleteRow.
    rows_.erase(GetRowData(index));
    DeleteRow(index);
}

void CPoolTapeList::ClearRows()
{
    rows_.clear();
    DeleteAllRows();
}

} // namespace twdlgs3
