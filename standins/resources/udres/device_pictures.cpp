// The exports that choose the picture of a changer, a drive or a medium. Each answers the id of a bitmap.

#include "common/tape_protocol/device_codes.h"
#include "udres/ids.h"

namespace {

using udres::Bitmap;

struct Pictures {
    Bitmap drive;
    Bitmap tape;
};

/// The low word of a state is the device's technology.
Pictures PicturesOf(std::uint32_t state)
{
    const std::uint16_t code = static_cast<std::uint16_t>(state);
    using enum tape::Technology;
    switch (code <= UINT8_MAX ? static_cast<tape::Technology>(code) : Unknown) {
    case QuarterInch: return {Bitmap::DriveQuarterInch, Bitmap::TapeQuarterInch};
    case FourMillimetre: return {Bitmap::DriveFourMillimetre, Bitmap::TapeFourMillimetre};
    case EightMillimetre: return {Bitmap::DriveEightMillimetre, Bitmap::TapeEightMillimetre};
    case HalfInchLinear:
    case HalfInchCartridge: return {Bitmap::DriveHalfInch, Bitmap::TapeHalfInch};
    case HalfInchReel: return {Bitmap::DriveReel, Bitmap::TapeReel};
    case MiniCartridge: return {Bitmap::DriveQuarterInch, Bitmap::TapeMiniCartridge};
    default: return {Bitmap::DriveUnknown, Bitmap::TapeUnknown};
    }
}

std::uint16_t IdOf(Bitmap bitmap)
{
    return static_cast<std::uint16_t>(bitmap);
}

} // namespace

extern "C" std::uint16_t GetPictureOfTapeChanger(std::uint32_t model)
{
    switch (static_cast<tape::ChangerModel>(model)) {
    case tape::ChangerModel::Library: return IdOf(Bitmap::ChangerLibrary);
    case tape::ChangerModel::Carousel: return IdOf(Bitmap::ChangerCarousel);
    default: return IdOf(Bitmap::ChangerAutoloader);
    }
}

/// All models of one technology look alike.
extern "C" std::uint16_t GetPictureOfTapeDrive(std::uint32_t /*model*/, std::uint32_t state)
{
    return IdOf(PicturesOf(state).drive);
}

extern "C" std::uint16_t GetPictureOfTape(std::uint32_t state)
{
    return IdOf(PicturesOf(state).tape);
}
