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

void PasswordRecord::ReplacePassword(std::string scrambled)
{
    scrambledPassword = std::move(scrambled);
    // Every byte of this record belongs to a field, so no other is lost.
    source.bytes.clear();
}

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
