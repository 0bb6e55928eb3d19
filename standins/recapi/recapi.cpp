#include "standins/recapi/recapi.h"

#include "platform/btrieve/client.h"
#include "platform/btrieve/extended_get.h"
#include "platform/dos/paths.h"

namespace recapi {

struct File : btrieve::File {};

namespace {

Status Deliver(Status status, const File& file, Buffer record)
{
    if (status != Status::Ok)
        return status;
    if (file.Record().size() != record.size())
        return Status::WrongDataLength;
    std::ranges::copy(file.Record(), record.begin());
    return Status::Ok;
}

} // namespace

Status RECSTARTUPCHECK()
{
    return btrieve::StartClient();
}

void RECSHUTDOWN()
{
    btrieve::StopClient();
}

Handle RECOPEN(std::string_view path, OpenMode mode)
{
    const bool readOnly = mode == OpenMode::ReadOnly;
    const auto hostPath = dos::Resolve(path, readOnly ? dos::Access::Read : dos::Access::Write);
    if (!hostPath)
        return nullptr;
    Handle file(new File);
    if (file->Open(*hostPath, readOnly ? btrieve::OpenMode::ReadOnly : btrieve::OpenMode::Update) != Status::Ok)
        return nullptr;
    return file;
}

void RECCLOSE(File* file)
{
    delete file;
}

std::uint32_t RecordCount(File& file)
{
    std::uint32_t count = 0;
    return file.Count(count) == Status::Ok ? count : 0;
}

Status RECGETEQUAL(File& file, Buffer record, int key, base::ByteView value)
{
    return Deliver(file.GetEqual(key, value), file, record);
}

Status RECGETFIRST(File& file, Buffer record, int key)
{
    return Deliver(file.GetFirst(key), file, record);
}

Status RECGETNEXT(File& file, Buffer record)
{
    return Deliver(file.GetNext(), file, record);
}

Status RECGETNEXTEXTENDED(File& file, Buffer buffer)
{
    return btrieve::GetNextExtended(file, buffer);
}

Status RECUPDATE(File& file, base::ByteView record)
{
    return file.Update(record);
}

Status RECINSERT(File& file, Buffer record)
{
    return Deliver(file.Insert(record), file, record);
}

} // namespace recapi
