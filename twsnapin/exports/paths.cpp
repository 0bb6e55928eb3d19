/*
 * Wraps the library's path functions for callers that pass plain char buffers. Input is read
 * through Text, or through InPlace where the library may change the path itself, and results come
 * back as optionals, views or enums. The small helpers at the top turn these into buffer writes
 * and integer codes, so that the rules on size and on failure are kept in one place. Outputs
 * without a value are mostly left alone, so a caller should look at the return value before
 * reading them.
 */
#include "twsnapin/exports/paths.h"

#include "twsnapin/exports/arguments.h"
#include "twsnapin/util/drive_mapping.h"
#include "twsnapin/util/path_forms.h"
#include "twsnapin/util/path_levels.h"
#include "twsnapin/util/path_validation.h"

using namespace twnet::exports;

namespace {

int16_t CodeOf(twnet::Validity validity)
{
    // The number goes out unchanged, so the enumerators of Validity have to match the validation
    // codes in the header.
    return static_cast<int16_t>(validity);
}

/// A path cut short would name something else, so one that does not fit is not written.
bool PutWhole(char* out, std::string_view path)
{
    // The test is strict because the NUL needs a place too: a path of exactly TW_PATH_SIZE
    // characters is refused.
    return path.size() < TW_PATH_SIZE && Put(out, TW_PATH_SIZE, path);
}

bool Cut(char* path, char* name, const std::optional<twnet::SplitName>& split)
{
    if (!split)
        return false;
    // The directory must be the front of the path and the name its end; what lies between is the
    // separator. If "C:\A\B.TXT" splits into "C:\A" and "B.TXT", only index 4 becomes NUL. The
    // name's own bytes stay intact behind it, so it can still be copied from there.
    std::fill(path + split->directory.size(), path + Text(path).size() - split->name.size(), '\0');
    Put(name, TW_PATH_SIZE, split->name);
    return true;
}

void PutParts(const twnet::PathParts& parts, char* server, char* volume, char* directory)
{
    PutIfAny(server, TW_PATH_SIZE, parts.server);
    PutIfAny(volume, TW_PATH_SIZE, parts.volume);
    PutIfAny(directory, TW_PATH_SIZE, parts.directory);
}

int16_t PutMapped(char* path, const std::optional<twnet::MappedDrive>& mapped)
{
    if (!mapped)
        return 0;
    if (PutWhole(path, mapped->path))
        return mapped->drive;
    // The caller will be told 0 and could not know which drive to release, so the new mapping is
    // undone here.
    twnet::NWDELETEMAPPEDDRIVE(mapped->drive);
    return 0;
}

} // namespace

int16_t IDENTIFYPATH(char* path)
{
    return static_cast<int16_t>(twnet::IDENTIFYPATH(*InPlace(path)));
}

int16_t FIXPATHTOBACKSLASH(char* path)
{
    return twnet::FIXPATHTOBACKSLASH(*InPlace(path));
}

char* SPLITPCPATH(char* path, char* name)
{
    return Cut(path, name, twnet::SPLITPCPATH(Text(path))) ? name : nullptr;
}

void SPLITUNIXPATH(char* path, char* name)
{
    Cut(path, name, twnet::SPLITUNIXPATH(Text(path)));
}

void SPLITMACPATH(char* path, char* name)
{
    Cut(path, name, twnet::SPLITMACPATH(Text(path)));
}

int16_t SPLITPATH(char* path, char* name)
{
    // This step may turn slashes into backslashes in the path, so it has to come before the text
    // is read again for the split.
    const twnet::PathKind kind = twnet::IDENTIFYPATH(*InPlace(path));
    Cut(path, name, twnet::SPLITPATH(Text(path)));
    // The answer depends on the kind alone: a path of a splittable kind without a separator still
    // counts as a success, though nothing was cut.
    return twnet::IsSplittable(kind);
}

int16_t BREAKUPPATH(const char* path, char* server, char* volume, char* directory)
{
    // Leaves at most TW_PATH_SIZE - 1 characters, so that a part taken from them fits its buffer
    // with the NUL. The kind is judged from the same shortened text.
    const std::string_view head = Text(path).substr(0, TW_PATH_SIZE - 1);
    PutParts(twnet::BREAKUPPATH(head), server, volume, directory);
    return static_cast<int16_t>(twnet::KindOfPath(head));
}

int16_t BREAKUPPATHMAC(const char* path, char* server, char* volume, char* directory)
{
    PutParts(twnet::BREAKUPPATHMAC(Text(path)), server, volume, directory);
    return 1;
}

int16_t BREAKUPPATHUNIX(const char* path, char* server, char* volume, char* directory)
{
    PutParts(twnet::BREAKUPPATHUNIX(Text(path)), server, volume, directory);
    return 1;
}

int16_t BREAKUPPATHMSNET(const char* path, char* server, char* volume, char* directory)
{
    PutParts(twnet::BREAKUPPATHMSNET(Text(path)), server, volume, directory);
    return 1;
}

int16_t BREAKUPPATHSERVER(const char*, char*, char*, char*)
{
    return 1;
}

int16_t BREAKUPPATHPC(const char*, char*, char*, char*)
{
    return 1;
}

int16_t REMOVELASTLEVEL(const char* path, char* directory, char* last)
{
    const auto split = twnet::REMOVELASTLEVEL(Text(path));
    // Without a separator `directory` is emptied, while `last` keeps what it held.
    Put(directory, TW_PATH_SIZE, split ? split->directory : "");
    if (split)
        Put(last, TW_PATH_SIZE, split->last);
    return split.has_value();
}

int16_t GETLASTLEVEL(const char* path, char* last)
{
    return PutIfAny(last, TW_PATH_SIZE, twnet::GETLASTLEVEL(Text(path)));
}

int16_t GETFIRSTLEVEL(const char* path, char* first)
{
    return PutIfAny(first, TW_PATH_SIZE, twnet::GETFIRSTLEVEL(Text(path)));
}

int16_t REMOVEFIRSTLEVEL(const char* path, char* rest)
{
    return PutIfAny(rest, TW_PATH_SIZE, twnet::REMOVEFIRSTLEVEL(Text(path)));
}

int16_t SQUEEZEPATH(const char* path, uint16_t maximum, char* out)
{
    // No value means that there is no squeezed form to give; the path is then copied as it is and
    // the result is 0.
    if (PutIfAny(out, TW_PATH_SIZE, twnet::SQUEEZEPATH(Text(path), maximum)))
        return 1;
    Put(out, TW_PATH_SIZE, Text(path));
    return 0;
}

int16_t ISDRIVEFORMAT(char* text)
{
    return twnet::ISDRIVEFORMAT(*InPlace(text));
}

int16_t VALIDFILEFORMAT(const char* name)
{
    return CodeOf(twnet::VALIDFILEFORMAT(Text(name)));
}

int16_t VALIDLOCALDRIVE(const char* text, uint16_t)
{
    return CodeOf(twnet::VALIDLOCALDRIVE(Text(text)));
}

int16_t VALIDREMOTEDRIVE(const char* text, uint16_t flags)
{
    return CodeOf(twnet::VALIDREMOTEDRIVE(Text(text), flags));
}

int16_t VALIDDRIVE(const char* text, uint16_t flags)
{
    return CodeOf(twnet::VALIDDRIVE(Text(text), flags));
}

int16_t VALIDDIRECTORY(const char* path, uint16_t flags)
{
    return CodeOf(twnet::VALIDDIRECTORY(Text(path), flags));
}

int16_t VALIDPATH(const char* path, uint16_t flags)
{
    return CodeOf(twnet::VALIDPATH(Text(path), flags));
}

int16_t VALIDPATHCHECK(char* path, uint16_t flags, const char* prefix, const char* baseDirectory)
{
    // The library works on a copy, since it may lengthen the path.
    std::string checked(Text(path));
    const twnet::Validity validity =
        twnet::VALIDPATHCHECK(checked, flags, OptionalText(prefix), OptionalText(baseDirectory));
    // An unchanged path is not written back, nor is its length tested. A changed one that does not
    // fit leaves the buffer alone, and the length error replaces the library's verdict.
    if (checked != Text(path) && !PutWhole(path, checked))
        return CodeOf(twnet::Validity::NameTooLong);
    return CodeOf(validity);
}

int16_t NWAUTOMAPPATH(char* path)
{
    return PutMapped(path, twnet::NWAUTOMAPPATH(Text(path)));
}

int16_t NWAUTOMAPUPTOVOLUME(char* path)
{
    return PutMapped(path, twnet::NWAUTOMAPUPTOVOLUME(Text(path)));
}

int16_t NWDELETEMAPPEDDRIVE(int16_t drive)
{
    // The twnet:: prefix matters in wrappers like this one: without it the function would call
    // itself.
    return twnet::NWDELETEMAPPEDDRIVE(drive);
}

int16_t NWTRANSLATEDRIVELETTER(char* path)
{
    const auto translated = twnet::NWTRANSLATEDRIVELETTER(Text(path));
    return translated && PutWhole(path, *translated);
}
