/*
 * Builds one-line descriptions of jobs, tapes and drives from their records and the resource
 * texts. Tapes and drives become a list of titled values, while a job is put together from
 * phrases.
 */
#include "twdlgs3/sessions/identity_text.h"

#include "platform/base/format.h"
#include "twdlgs3/database/code_names.h"
#include "twdlgs3/database/dates.h"
#include "twdlgs3/twdlgs3.h"

namespace twdlgs3 {
namespace {

using twres3::Text;
using twres3::TWGETSTRING;

// Gives "title: value" pairs joined by commas. An empty value keeps its title, unlike in Phrase.
QString Titled(std::initializer_list<std::pair<Text, base::FormatArgument>> values)
{
    QStringList parts;
    for (const auto& [title, value] : values)
        parts << base::FormatText("%s: %s", TWGETSTRING(title), value);
    return parts.join(", ");
}

// An empty value yields an empty text, so the words around it vanish too.
QString Phrase(Text pattern, const QString& value)
{
    return value.isEmpty() ? value : base::FormatText(TWGETSTRING(pattern), value);
}

} // namespace

QString IdentityText(const records::JobRecord& job)
{
    // Type and result may drop out, but the start is always given.
    return Phrase(Text::JobLineType, twres3::TWLOADSTRING(jobs::RecordTextId(job.type))) +
           Phrase(Text::JobLineResult, ResultName(job.result)) + TWGETSTRING(Text::JobLineStarted) +
           FormatRecordDate(job.started.date) + u' ' + FormatRecordTime(job.started.time);
}

QString IdentityText(const records::TapeRecord& tape)
{
    // The media id is shown in hexadecimal, so 255 reads FF.
    return Titled({
        {Text::MediaNameTitle, tape.name},
        {Text::MediaIdTitle, base::FormatText("%lX", tape.mediaId)},
        {Text::SequenceTitle, tape.sequence},
        {Text::SerialNumberTitle, tape.serialNumber},
    });
}

QString IdentityText(const records::TapeDriveRecord& drive)
{
    return Titled({
        {Text::DriveTypeTitle, TWGETSTRING(DBMTYPEINFO(DBM_DRIVE_TYPES, drive.TypeCode()))},
        {Text::ScsiIdTitle, drive.scsiId},
        {Text::LunTitle, drive.lun},
        {Text::BoardTitle, drive.board},
    });
}

QString IdentityTextWithErasure(const records::TapeRecord& tape)
{
    if (!tape.IsErased())
        return IdentityText(tape);
    // The erasure date follows as one more titled value, in the same form as the others.
    return IdentityText(tape) + ", " + Titled({{Text::ErasedTitle, FormatRecordDate(tape.erased)}});
}

} // namespace twdlgs3
