/*
 * Lists the logged entries of one drive or one tape, as the key given to the constructor decides.
 * That key selects the records and also whose usage time a row shows. Usage and kilobytes have
 * hidden columns to sort by, so the cells must keep the order of the column table.
 */
#include "twdlgs3/sessions/drive_error_list.h"

#include "platform/base/format.h"
#include "twdlgs3/database/code_names.h"
#include "twdlgs3/database/dates.h"
#include "twdlgs3/database/db_file.h"
#include "twdlgs3/sessions/sense_text.h"
#include "twsnapin/util/product_ini.h"

namespace twdlgs3 {
namespace {

using namespace column;
using records::DriveErrorRecord;
using twres3::Text;
using twres3::TWGETSTRING;

// Positions in kColumns; the last two are the hidden keys behind the visible columns.
enum { kOccurredKey = 0, kNumberColumn, kKilobytesKey = 10, kUsageKey };

constexpr ColumnSetup kColumns[] = {
    kHiddenText, // kOccurredKey
    Number(50, Text::ErrorNumberTitle),
    Moment(110, Text::ErrorOccurredTitle, kOccurredKey),
    Words(100, Text::ErrorTitle),
    Words(80, Text::ErrorSenseTitle),
    Number(100, Text::MediaErrorsTitle),
    Number(130, Text::SoftReadErrorsTitle),
    Number(150, Text::SoftWriteErrorsTitle),
    Amount(100, Text::UsageTimeTitle, kUsageKey),
    Amount(80, Text::KilobytesTitle, kKilobytesKey),
    kHiddenText,   // kKilobytesKey
    kHiddenNumber, // kUsageKey, whose hours have any number of digits
};

QString ErrorText(std::uint32_t code)
{
    // Zero is tested on the full code, but the name is looked up by the low 16 bits.
    return code == 0 ? TWGETSTRING(Text::NoTapeError) : TapeErrorName(static_cast<std::uint16_t>(code));
}

QString SenseText(const DriveErrorRecord& entry)
{
    // A sense key byte of 0 shows the same text as an entry without an error, and the additional
    // codes are then not looked at.
    if (entry.senseKeyByte == 0)
        return TWGETSTRING(Text::NoTapeError);
    const QString key = SenseKeyText(entry.senseKeyByte);
    const QString additional = AdditionalSenseText(entry.additionalSenseCode, entry.additionalSenseQualifier);
    return additional.isEmpty() ? key : key + ", " + additional;
}

QString UsageText(Duration usage)
{
    // Below one hour only the minutes appear, with two digits and their unit: 7 minutes and 30
    // seconds show as 07.
    if (usage.hours > 0)
        return usage.InHoursAndMinutes();
    return base::FormatText("%02lu%s", usage.minutes, TWGETSTRING(Text::MinutesUnit));
}

} // namespace

CDriveErrorColList::CDriveErrorColList(DriveErrorRecord::Key key, std::uint32_t id)
    : RecordColList(kColumns, kNumberColumn), key_(key), id_(id)
{
}

void CDriveErrorColList::FillRows(ListPosition)
{
    // Read anew for each fill; when the setting is absent, the default 0 hides entries whose error
    // code is 0.
    const bool listsAll = twnet::NWGETTWINIVALUE("DATABASE", "ERRORS", 0) != 0;
    for (const DriveErrorRecord& entry : DbFile<DriveErrorRecord>().AllWith(key_, id_)) {
        if (listsAll || entry.errorCode != 0)
            AddRecordRow(entry);
    }
}

void CDriveErrorColList::AddRecordRow(const DriveErrorRecord& entry)
{
    const Duration usage(key_ == DriveErrorRecord::ByDrive ? entry.driveUsageSeconds : entry.tapeUsageSeconds);
    // The usage key joins hours, minutes and seconds: 1:02:03 becomes 010203 and 100:02:03 becomes
    // 1000203. As text the longer one could sort first, so its column compares numbers.
    const QStringList cells = {
        FormatSortKey(entry.occurred),
        QString::number(entry.entryNumber),
        FormatStamp(entry.occurred),
        ErrorText(entry.errorCode),
        SenseText(entry),
        QString::number(entry.mediaErrors),
        QString::number(entry.softReadErrors),
        QString::number(entry.softWriteErrors),
        UsageText(usage),
        base::GroupThousands(entry.kilobytesWritten),
        NumberKey(entry.kilobytesWritten),
        base::FormatText("%02lu%02lu%02lu", usage.hours, usage.minutes, usage.seconds),
    };
    AddRow(cells, entry.id);
}

} // namespace twdlgs3
