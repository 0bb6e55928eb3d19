#include "standins/twdb/server_settings.h"

#include "platform/base/format.h"
#include "platform/dos/files.h"

namespace twdb {
namespace {

constexpr auto kFields = [](auto& fields, auto& settings) {
    fields.Number(0, settings.frameStart);
    fields.Number(2, settings.jobWindowStart);
    fields.Number(4, settings.showToolBar);
    fields.Number(6, settings.showPaletteAgain);
    fields.Number(8, settings.floatPalette);
    for (std::size_t word = 0; word < settings.otherWords.size(); ++word)
        fields.Number(10 + 2 * word, settings.otherWords[word]);
};

} // namespace

std::optional<JobStatusViewSettings> JobStatusViewSettings::Decode(base::ByteView bytes)
{
    return base::DecodeRecord<JobStatusViewSettings>(bytes, kFields);
}

base::Bytes JobStatusViewSettings::Encode() const
{
    return base::EncodeRecord(*this, kFields);
}

std::optional<JobStatusViewSettings> TWDBGETSERVERSETTINGS(std::string_view databaseDirectory)
{
    const auto file = dos::ReadFile(base::Format("%s\\%s", databaseDirectory, JobStatusViewSettings::kFileName));
    return file ? JobStatusViewSettings::Decode(base::AsBytes(*file)) : std::nullopt;
}

} // namespace twdb
