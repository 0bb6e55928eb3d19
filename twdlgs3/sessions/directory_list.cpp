/*
 * Lists the directories of one job with their type, source, destination, result, times and
 * amounts. Times and amounts are shown formatted, and each such column names a hidden one that
 * holds its sort key. The column table, the key enum and the cells of a row must therefore keep
 * the same order.
 */
#include "twdlgs3/sessions/directory_list.h"

#include "platform/base/format.h"
#include "twdlgs3/database/code_names.h"
#include "twdlgs3/database/dates.h"
#include "twdlgs3/sessions/path_text.h"

namespace twdlgs3 {
namespace {

using namespace column;
using records::DirectoryRecord;
using twres3::Text;

// Indexes into kColumns: two keys lead the row, and the other four follow the visible columns from
// 11 on.
enum { kStartedKey = 0, kEndedKey, kIdKey = 11, kFilesKey, kKilobytesKey, kMissedKey };

constexpr ColumnSetup kColumns[] = {
    kHiddenText, // kStartedKey
    kHiddenText, // kEndedKey
    Words(120, Text::DirectoryTypeTitle),
    Words(200, Text::DirectorySourceTitle),
    Words(200, Text::DirectoryDestinationTitle),
    Words(80, Text::DirectoryResultTitle),
    Moment(120, Text::DirectoryStartedTitle, kStartedKey),
    Moment(120, Text::EndedTitle, kEndedKey),
    Amount(70, Text::DirectoryFilesTitle, kFilesKey),
    Amount(70, Text::DirectoryKilobytesTitle, kKilobytesKey),
    Amount(50, Text::DirectoryMissedTitle, kMissedKey),
    kHiddenText, // kIdKey
    kHiddenText, // kFilesKey
    kHiddenText, // kKilobytesKey
    kHiddenText, // kMissedKey
};

constexpr int kTypeTexts = 9760;

} // namespace

CDirColList::CDirColList(std::uint32_t jobId) : RecordColList(kColumns, kIdKey), jobId_(jobId) {}

void CDirColList::FillRows(ListPosition position)
{
    // One names object serves all rows of a fill.
    ObjectNames names;
    for (const DirectoryRecord& directory : DbFile<DirectoryRecord>().AllWith(DirectoryRecord::ByJob, jobId_))
        AddRecordRow(directory, names);
    // Sort column 0 is replaced by kIdKey, so the rows then follow their record ids.
    SelectAndSort(position.selectedId, position.sortColumn == 0 ? kIdKey : position.sortColumn);
}

void CDirColList::AddRecordRow(const DirectoryRecord& directory, ObjectNames& names)
{
    // Grouped amounts would sort wrongly as text, with 1,000 before 9, hence the extra cells at
    // the end. A type of 0 leaves its cell empty.
    const QStringList cells = {
        FormatSortKey(directory.started),
        FormatSortKey(directory.ended),
        directory.type == 0 ? QString() : CodeName(kTypeTexts, directory.type),
        SourceText(names, directory),
        DestinationText(names, directory),
        ResultName(directory.result),
        FormatStamp(directory.started),
        FormatStamp(directory.ended),
        base::GroupThousands(directory.files),
        base::GroupThousands(directory.kilobytes),
        base::GroupThousands(directory.missedFiles),
        NumberKey(directory.id),
        NumberKey(directory.files),
        NumberKey(directory.kilobytes),
        NumberKey(directory.missedFiles),
    };
    AddRow(cells, directory.id);
}

} // namespace twdlgs3
