#pragma once

// The files of every database here are opened through a thin layer over SQLite's own, which notes a write or a
// create that fails for want of room (platform/base/unwritten.h) with the path of that very file: SQLite itself
// tells neither which file failed, main, attached or journal, nor why a journal could not be created.

#include "platform/base/files.h"

namespace sql::internal {

/// The name to open a database with.
const char* NotingVfs();

/// Notes that the file could not be made or written for that errno, where that was a shortage of room.
void NoteShortage(const base::HostPath& file, int error);

/// Whether a shortage was noted since the last call; the next failure of a statement is then a full disk.
bool TakeShortage();

} // namespace sql::internal
