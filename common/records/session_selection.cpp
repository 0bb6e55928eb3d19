/*
 * Fills a selection from a session or a directory and converts it to and from the 352 bytes in
 * which it is handed over. Both Select overloads copy the common members through SelectRow, then
 * add what is particular to their kind. There is no key or file layout, so Table cannot hold this
 * type.
 */
#include "common/records/session_selection.h"

namespace records {
namespace {

// A template, because the two row types share only the names of the members read here.
void SelectRow(SessionSelection& selection, const auto& row, std::string sourceName)
{
    selection.reserved = 0;
    selection.id = row.id;
    selection.started = row.started;
    selection.type = row.type;
    selection.name = std::move(sourceName);
}

// The fields leave no gap: the name ends at 26 + 320 = 346, and tapeId at 348 + 4 = 352.
constexpr auto kFields = [](auto& fields, auto& selection) {
    fields.Number(0, selection.reserved);
    fields.Number(2, selection.id);
    DescribeStamp(fields, 6, selection.started);
    fields.Number(14, selection.type);
    fields.Number(16, selection.method);
    fields.Number(18, selection.flagsOrDestinationHostId);
    fields.Number(22, selection.startBlockOrDestinationPathId);
    fields.Text(26, 320, selection.name);
    fields.Number(346, selection.sessionNumber);
    fields.Number(348, selection.tapeId);
};

} // namespace

void SessionSelection::Select(const SessionRecord& session, std::string sourceName)
{
    SelectRow(*this, session, std::move(sourceName));
    method = session.method;
    flagsOrDestinationHostId = session.flags;
    startBlockOrDestinationPathId = session.startBlock;
    sessionNumber = session.number;
    tapeId = session.tapeId;
}

void SessionSelection::Select(const DirectoryRecord& directory, std::string sourceName)
{
    SelectRow(*this, directory, std::move(sourceName));
    // For a session these two members hold the flags and the start block, so their meaning depends
    // on which overload ran last.
    flagsOrDestinationHostId = directory.destinationHostId;
    startBlockOrDestinationPathId = directory.destinationPathId;
}

std::optional<SessionSelection> SessionSelection::Decode(base::ByteView bytes)
{
    return base::DecodeRecord<SessionSelection>(bytes, kFields);
}

base::Bytes SessionSelection::Encode() const
{
    return base::EncodeRecord(*this, kFields);
}

} // namespace records
