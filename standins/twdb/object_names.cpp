#include "common/records/object_record.h"
#include "platform/base/text.h"
#include "standins/twdb/twdb.h"

namespace twdb {
namespace {

using recapi::Status;
using records::ObjectRecord;

constexpr std::size_t kLongestSessionName = 319;

recapi::Handle OpenSelectedObjects()
{
    const std::string directory = TWGETDBDIRECTORY();
    if (directory.empty())
        return nullptr;
    return recapi::RECOPEN(directory + std::string(ObjectRecord::kFileName), recapi::OpenMode::ReadOnly);
}

} // namespace

records::ObjectId TWDBGETOBJECTID(recapi::File& objects, std::string_view name)
{
    base::Bytes record = ObjectRecord{.name = std::string(name)}.Encode();
    // A name that the record would cut must not pass for the shorter one.
    if (name.empty() || ObjectRecord::Decode(record)->name != name)
        return 0;
    const base::Bytes key = ObjectRecord::FileLayout().keys[ObjectRecord::ByName].ValueIn(record);
    Status status = RECGETEQUAL(objects, record, ObjectRecord::ByName, key);
    if (status == Status::KeyNotFound)
        status = RECINSERT(objects, record);
    return status == Status::Ok ? ObjectRecord::Decode(record)->id : 0;
}

std::string TWDBGETOBJECTNAME(recapi::File* objects, records::ObjectId id, std::size_t maximum)
{
    if (id == 0)
        return {};
    const recapi::Handle own = objects ? nullptr : OpenSelectedObjects();
    if (!objects)
        objects = own.get();
    base::Bytes record(ObjectRecord::kSize);
    if (!objects || RECGETEQUAL(*objects, record, ObjectRecord::ById, btrieve::IntegerValue(id)) != Status::Ok)
        return {};
    return ObjectRecord::Decode(record)->name.substr(0, maximum);
}

std::string TWDBBUILDSESSIONNAME(recapi::File* objects, records::ObjectId host, records::ObjectId path)
{
    std::string name = TWDBGETOBJECTNAME(objects, host);
    const std::string rest = TWDBGETOBJECTNAME(objects, path);
    if (!name.empty() && !rest.empty())
        name += name.starts_with("\\\\") ? '\\' : '/';
    return (name + rest).substr(0, kLongestSessionName);
}

} // namespace twdb
