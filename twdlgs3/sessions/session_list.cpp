/*
 * Fills a list with the sessions that DbFile finds for one key, such as a job or a tape. Each
 * record becomes a row of cells: hidden sort keys, the visible texts, more hidden keys and the
 * erased mark. FillRows adds the rows first and only then restores the selection and sort order.
 * The enum, the table of columns and the cells in AddRecordRow describe the same positions and
 * have to change together.
 */
#include "twdlgs3/sessions/session_list.h"

#include "platform/base/format.h"
#include "twdlgs3/database/code_names.h"
#include "twdlgs3/database/dates.h"
#include "twdlgs3/sessions/path_text.h"

namespace twdlgs3 {
namespace {

using namespace column;
using records::SessionRecord;
using twres3::Text;
using twres3::TWGETSTRING;

// These are indexes into kColumns: kNumberColumn is 2, and the keys from kIdKey to kMissedKey are
// 13 to 16. The columns between need no name here.
enum { kStartedKey = 0, kEndedKey, kNumberColumn, kIdKey = 13, kFilesKey, kKilobytesKey, kMissedKey };

constexpr ColumnSetup kColumns[] = {
    kHiddenText, // kStartedKey
    kHiddenText, // kEndedKey
    Number(50, Text::SessionNumberTitle),
    Words(120, Text::SessionTypeTitle),
    Words(200, Text::SessionPathTitle),
    Words(80, Text::SessionResultTitle),
    Moment(120, Text::SessionStartedTitle, kStartedKey),
    Moment(120, Text::EndedTitle, kEndedKey),
    Amount(70, Text::SessionFilesTitle, kFilesKey),
    Amount(80, Text::SessionKilobytesTitle, kKilobytesKey),
    Amount(80, Text::SessionMissedTitle, kMissedKey),
    Words(100, Text::SessionMethodTitle),
    Words(200, Text::SessionFlagsTitle),
    kHiddenText,   // kIdKey
    kHiddenText,   // kFilesKey
    kHiddenText,   // kKilobytesKey
    kHiddenText,   // kMissedKey
    kHiddenNumber, // kErasedColumn
};

constexpr int kTypeTexts = 9680;
constexpr int kMethodTexts = 9230;
constexpr std::uint16_t kDatabaseTypes[] = {25, 28};
constexpr int kFlagCount = 6;

QString TypeText(std::uint16_t type)
{
    if (std::ranges::count(kDatabaseTypes, type) != 0)
        return base::FormatText(TWGETSTRING(Text::SessionTypeDatabase), TWGETSTRING(Text::DatabaseOwner));
    // Type 0 leaves the cell blank.
    return type == 0 ? QString() : CodeName(kTypeTexts, type);
}

QString ResultText(records::Result result)
{
    // Only a failed result has its detail looked up as a tape error; if that gives no name, the
    // result stands alone.
    const bool failed = result.Code() == records::ResultCode::Failed;
    const QString detail = failed ? TapeErrorName(static_cast<std::uint16_t>(result.Detail())) : QString();
    return detail.isEmpty() ? ResultName(result) : base::FormatText("%s,%s", ResultName(result), detail);
}

QString FlagsText(std::uint32_t flags)
{
    QStringList texts;
    for (int bit = 0; bit < kFlagCount; ++bit) {
        // The shift comes before the mask, so flags of 5 give the texts for bits 0 and 2. Bits
        // from kFlagCount up are ignored.
        if (flags >> bit & 1)
            texts << CodeName(Text::SessionCompressed, bit);
    }
    return texts.join(", ");
}

} // namespace

CSessionColList::CSessionColList(SessionRecord::Key key, std::uint32_t id)
    : RecordColList(kColumns, kIdKey), key_(key), id_(id)
{
}

void CSessionColList::FillRows(ListPosition position)
{
    ObjectNames names;
    for (const SessionRecord& session : DbFile<SessionRecord>().AllWith(key_, id_))
        AddRecordRow(session, names);
    // Column 0 is a hidden key, so a sort column of 0 can mean that none was chosen; the list is
    // then sorted by session number.
    SelectAndSort(position.selectedId, position.sortColumn == 0 ? kNumberColumn : position.sortColumn);
    // The selection moves with its row during the sort, so a fresh list could end up with a row
    // further down selected. This has to follow the sort to select the top one.
    if (position.selectedId == 0)
        List().SetCurSel(0);
}

void CSessionColList::AddRecordRow(const SessionRecord& session, ObjectNames& names)
{
    // One cell for each entry of kColumns, in the same order. Grouped digits do not sort by value
    // as text, so the counts come again below as NumberKey.
    const QStringList cells = {
        FormatSortKey(session.started),
        FormatSortKey(session.ended),
        QString::number(session.number),
        TypeText(session.type),
        SourceText(names, session),
        ResultText(session.result),
        FormatStamp(session.started),
        FormatStamp(session.ended),
        base::GroupThousands(session.files),
        base::GroupThousands(session.kilobytes),
        base::GroupThousands(session.missedFiles),
        session.method == 0 ? QString() : CodeName(kMethodTexts, session.method),
        FlagsText(session.flags),
        NumberKey(session.id),
        NumberKey(session.files),
        NumberKey(session.kilobytes),
        NumberKey(session.missedFiles),
        "0", // an erased tape's own list is never filled
    };
    AddRow(cells, session.id);
}

} // namespace twdlgs3
