#pragma once

// What a file's name says about it, and what a server knows of a file.

#include "platform/dos/files.h"

namespace twnet {

/// Whether all after the first dot is "EXE" or "COM".
bool EXEFILE(std::string_view name);

// The files that hold a server's bindery: either set, NetWare 2's, and NetWare 3's.
bool NWSYSTEMFILE(std::string_view name);
bool NWSYSTEM286FILE(std::string_view name);
bool NWSYSTEM386FILE(std::string_view name);

struct ServerFile {
    dos::FileInfo info;
    /// Empty when the server cannot name the owner.
    std::string ownerName;
};

// These two take the first file, hidden or not, that fits a path in server form.
std::optional<ServerFile> NWGETFILEINFORMATIONBYPATH(std::string_view path);
std::optional<dos::Attributes> NWGETFILEATTRIBUTES(std::string_view path);

} // namespace twnet
