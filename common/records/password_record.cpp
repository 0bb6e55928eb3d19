#include "common/records/password_record.h"

namespace records {
namespace {

constexpr auto kFields = [](auto& fields, auto& login) {
    fields.Number(0, login.ownerId);
    fields.Number(4, login.serverId);
    fields.Number(8, login.loginNameId);
    fields.CountedText(12, PasswordRecord::kMaxPasswordLength, login.scrambledPassword);
};

} // namespace

btrieve::Layout PasswordRecord::FileLayout()
{
    return {kSize, {UniqueKey({IntegerField(0), IntegerField(4)})}};
}

std::optional<PasswordRecord> PasswordRecord::Decode(base::ByteView bytes)
{
    return base::DecodeRecord<PasswordRecord>(bytes, kFields);
}

base::Bytes PasswordRecord::Encode() const
{
    return base::EncodeRecord(*this, kFields);
}

} // namespace records
