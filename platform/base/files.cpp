#include "platform/base/files.h"

#include "platform/base/faults.h"

#include <QFile>
#include <QSaveFile>

#include <unistd.h>

namespace base {

std::optional<std::string> LoadFile(const HostPath& path)
{
    // Opening a pipe or a device could block for ever.
    std::error_code error;
    QFile file(path);
    if (!std::filesystem::is_regular_file(path, error) || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray content = file.readAll();
    if (file.error() != QFile::NoError)
        return std::nullopt;
    return content.toStdString();
}

bool SaveFile(const HostPath& path, std::string_view content, FileAccess access)
{
    QSaveFile file(QFile::decodeName(path.c_str()));
    if (access == FileAccess::ReadOnly || !file.open(QIODevice::WriteOnly))
        return false;
    if (access == FileAccess::OwnerOnly && !file.setPermissions(QFile::ReadOwner | QFile::WriteOwner))
        return false;
    const auto size = static_cast<qint64>(content.size());
    if ((size > 0 && file.write(content.data(), size) != size) || InjectedFault("SaveFile"))
        return false;
    // QSaveFile::commit reports success even when its own sync fails.
    return file.flush() && ::fsync(file.handle()) == 0 && file.commit();
}

} // namespace base
