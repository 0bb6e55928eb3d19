#include "twsnapin/util/path_validation.h"

#include "platform/base/format.h"
#include "platform/dos/drives.h"
#include "platform/dos/files.h"
#include "twsnapin/util/characters.h"
#include "twsnapin/util/drive_mapping.h"
#include "twsnapin/util/path_forms.h"
#include "twsnapin/util/path_levels.h"
#include "twsnapin/util/string_helpers.h"

namespace twnet {
namespace {

using enum Validity;

constexpr std::size_t kLongestName = 8;
constexpr std::size_t kLongestNameWithExtension = 12;

bool EndsLikeDrive(std::string_view text)
{
    return text.ends_with(":") || text.ends_with(":\\");
}

Validity OfEmptyPath(ValidationFlags flags)
{
    return flags & kMayBeEmpty ? Valid : Empty;
}

std::optional<dos::FileInfo> FindEntry(std::string_view path)
{
    const auto found = dos::FindFiles(path, dos::kHidden | dos::kSystem | dos::kDirectory);
    if (found && !found->empty())
        return found->front();
    // A volume's root is listed in no directory, and in UNC form it does not look like a drive either.
    if (IsUncPath(path)) {
        if (const auto root = dos::GetFileInfo(path))
            return *root;
    }
    return std::nullopt;
}

/// A file that is yet to be made needs a directory that exists and a name that fits.
Validity OfNewFile(std::string_view path, ValidationFlags flags, Validity withoutDirectory)
{
    const auto split = REMOVELASTLEVEL(path);
    if (!split)
        return withoutDirectory;
    const Validity directory = VALIDPATH(split->directory, flags);
    return directory != Valid ? directory : VALIDFILEFORMAT(split->last.substr(1));
}

Validity OfEntry(std::string_view path, ValidationFlags flags)
{
    const Validity found = VALIDPATH(path, flags);
    if (found == InvalidDrive || (found == IsFile && (flags & kNamesFile)))
        return found;
    if (found != Valid && (flags & kNamesFile)) {
        const Validity file = OfNewFile(path, flags, found);
        return file == NameTooLong ? WantedNameTooLong : file;
    }
    if (flags & kNoDirectory)
        return found == IsFile ? Valid : found == Valid ? IsDirectory : OfNewFile(path, flags, found);
    return found;
}

bool IsInBounds(std::string_view path, ValidationFlags flags, std::optional<std::string_view> prefix)
{
    if (flags & kNeedsPrefix)
        return !prefix || path.starts_with(*prefix) || ((flags & kNeedsDrive) && HasDrive(path));
    return !(flags & kNeedsDrive) || HasDrive(path) || (flags & (kNoDriveNeeded | kAcceptUnc));
}

} // namespace

bool ISDRIVEFORMAT(std::string& text)
{
    if (text.size() < 2)
        return false;
    REMOVERIGHTSPACES(text);
    return EndsLikeDrive(text) || text.ends_with(":/");
}

Validity VALIDFILEFORMAT(std::string_view name)
{
    if (FindFirst(name, "\\/:") != kNowhere)
        return SeparatorInName;
    const bool hasExtension = FindFirst(name, ".") != kNowhere;
    return name.size() <= (hasExtension ? kLongestNameWithExtension : kLongestName) ? Valid : NameTooLong;
}

Validity VALIDLOCALDRIVE(std::string_view text)
{
    if (!EndsLikeDrive(text))
        return NotDriveForm;
    const auto status = dos::GetDriveStatus(text[0] - 'A' + 1);
    return status && status->kind == dos::DriveKind::Local ? Valid : InvalidDrive;
}

Validity VALIDREMOTEDRIVE(std::string_view text, ValidationFlags flags)
{
    if (IsUncPath(text))
        return VALIDDIRECTORY(text, flags) == Valid ? Valid : NotDriveForm;
    if (!EndsLikeDrive(text))
        return NotDriveForm;
    // A mapper of its own, so that a caller who holds a mapped drive still returns to where it was.
    DriveMapper mapper;
    const auto mapped = mapper.Map(text);
    if (!mapped)
        return InvalidDrive;
    mapper.Delete(mapped->drive);
    return Valid;
}

Validity VALIDDRIVE(std::string_view text, ValidationFlags flags)
{
    return HasDrive(text) ? VALIDLOCALDRIVE(text) : VALIDREMOTEDRIVE(text, flags);
}

Validity VALIDDIRECTORY(std::string_view path, ValidationFlags flags)
{
    if (path.empty())
        return OfEmptyPath(flags);
    if (const auto entry = FindEntry(path)) {
        const bool counts = (flags & kAnyEntryIsDirectory) || ((flags & kAcceptUnc) && IsUncPath(path));
        return entry->IsDirectory() || counts ? Valid : IsFile;
    }
    const bool inServerForm = FindFirst(path, ":") != kNowhere && FindFirst(path, "/") != kNowhere;
    return HasDrive(path) || inServerForm || IsUncPath(path) ? NotFoundOnVolume : NotFound;
}

Validity VALIDPATH(std::string_view path, ValidationFlags flags)
{
    const Validity drive = VALIDDRIVE(path, flags);
    return drive != NotDriveForm ? drive : VALIDDIRECTORY(path, flags);
}

Validity VALIDPATHCHECK(std::string& path, ValidationFlags flags, std::optional<std::string_view> prefix,
                        std::optional<std::string_view> baseDirectory)
{
    if (path.empty())
        return OfEmptyPath(flags);
    if (baseDirectory) {
        const Validity name = VALIDFILEFORMAT(path);
        if (name == NameTooLong)
            return name;
        if (name == Valid)
            path = base::Format("%s\\%s", *baseDirectory, path);
    }
    if (const Validity entry = OfEntry(path, flags); entry != Valid)
        return entry;
    return IsInBounds(path, flags, prefix) ? Valid : OutOfBounds;
}

} // namespace twnet
