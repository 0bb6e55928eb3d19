#pragma once

// What kept the suite's own files from being written, kept in one place for the whole process. The code that writes
// a file notes the failure there; whatever reports it asks for the sentence, which names the directory:
//
//     if (::write(file, bytes, size) < 0 && base::NoteUnwritten(path, errno))
//         return kInsufficientSpace;
//     ...
//     ui::MessageBox(owner, base::UnwrittenFilesText(), ui::Box::Stop);

#include "platform/base/files.h"

#include <QString>

namespace base {

/// What ran out.
enum class Shortage {
    Space,    ///< the disk is full
    Quota,    ///< the user's disk quota is used up
    FileSize, ///< a file would grow beyond the limit that this process was started with
    Inodes,   ///< the disk can hold no further file
};

/// Which of the suite's directories the file lay in.
enum class SuiteDirectory { Site, Runtime, Other };

struct Unwritten {
    SuiteDirectory place;
    HostPath directory; ///< the site's or the runtime directory, or else the file's own
    Shortage shortage;
};

/// The shortage that the errno of a failed write names, or nothing for any other failure.
std::optional<Shortage> ShortageOf(int error);

/// Notes that the file could not be written for that errno, where that was a shortage, and answers whether it was.
bool NoteUnwritten(const HostPath& file, int error);
/// Notes that the file could not be made, where its disk has no free inode or byte left, and answers whether it has
/// none: a failed create often leaves no errno that tells why.
bool NoteUncreatable(const HostPath& file);

/// The latest that was noted in this process.
std::optional<Unwritten> LastUnwritten();
void ForgetUnwritten();

/// The sentence for the operator about the latest that was noted: what ran out, in which directory, and what to do.
QString UnwrittenFilesText();

} // namespace base
