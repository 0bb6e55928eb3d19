#include "twstatus/app/jobs/session/temp_file.h"

#include "platform/base/format.h"
#include "platform/dos/own_files.h"
#include "platform/dos/paths.h"

#include <QRandomGenerator>

namespace twstatus {
namespace {

constexpr int kAttempts = 8;
constexpr quint32 kEightDigits = 100'000'000;

std::string TempDirectory()
{
    std::string directory = base::ToBytes(qEnvironmentVariable("TEMP", qEnvironmentVariable("TMP")));
    if (directory.ends_with('\\'))
        directory.pop_back();
    return directory;
}

std::string MakeTempFileName(std::string_view start)
{
    return base::Format("%s%lu.tmp", start, QRandomGenerator::system()->bounded(kEightDigits));
}

} // namespace

TempFile::~TempFile()
{
    if (path_.empty())
        return;
    const std::filesystem::path host = HostPath();
    if (file_.remove())
        dos::ForgetOwnFile(host);
}

bool TempFile::Create(std::string_view fallbackPrefix)
{
    if (!path_.empty() || CreateAfter(TempDirectory() + '\\') || CreateAfter(fallbackPrefix))
        return true;
    // No line can be written then either, as on a disk without a free inode.
    failed_ = true;
    return false;
}

bool TempFile::CreateAfter(std::string_view start)
{
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        std::string path = MakeTempFileName(start);
        const auto host = dos::Resolve(path, dos::Access::Write);
        if (!host)
            return false;
        file_.setFileName(*host);
        if (file_.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFile::ReadOwner | QFile::WriteOwner)) {
            path_ = std::move(path);
            // A kill would leave it: the next start removes it then.
            dos::NoteOwnFile(HostPath());
            return true;
        }
    }
    return false;
}

void TempFile::WriteLine(std::string_view line)
{
    if (!file_.isOpen())
        return;
    if (file_.write(line.data(), std::ssize(line)) != std::ssize(line) || !file_.putChar('\n'))
        failed_ = true;
}

void TempFile::Close()
{
    // What is still buffered is written now, and may not fit either.
    if (file_.isOpen() && !file_.flush())
        failed_ = true;
    file_.close();
}

} // namespace twstatus
