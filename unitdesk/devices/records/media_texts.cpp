/*
 * Turns the fields of a medium into texts for the operator. State flags are tested ahead of the
 * stored values, so a fixed text replaces a name or number that would mislead. The slot entries
 * take their text from the two name functions and pass it through BehindSlot.
 */
#include "unitdesk/devices/records/texts.h"

#include "common/tape_protocol/request_blocks.h"
#include "platform/base/format.h"
#include "unitdesk/shell/support/res_library.h"

namespace unitdesk {
namespace {

// Slots count from 0 in the record and from 1 on screen. The width of 4 keeps text order equal to
// slot order: stored slots 8 and 9 give "   9" and "  10", while without padding "10" would sort
// before "9".
QString BehindSlot(const CMediaRecord& medium, const QString& name)
{
    if (!medium.IsInChanger())
        return name;
    return LoadResString(Text::SlotEntryPrefix) + base::FormatText("%4d", medium.Slot + 1) + " - " + name;
}

/// A number from the medium's label, which a blank medium does not have.
QString FormatLabelNumber(const CMediaRecord& medium, const char* pattern, std::uint32_t value)
{
    // Blank is tested as well as kUnset, so a number still held in the record of a blank medium is
    // not shown.
    return IsMediaState40097(medium) || value == kUnset ? LoadResString(Text::ValueNotSet)
                                                        : base::FormatText(pattern, value);
}

} // namespace

QString FormatMediaName(const CMediaRecord& medium)
{
    // The order decides when several flags are set: dismounted wins over blank, and blank over
    // cleaning.
    if (IsMediaState40794(medium))
        return LoadResString(Text::MediumDismounted);
    if (IsMediaState40097(medium))
        return LoadResString(Text::MediumBlank);
    return IsMediaState40098(medium) ? LoadResString(Text::MediumCleaning) : base::ToQString(medium.MediaName);
}

QString FormatMediaAltName(const CMediaRecord& medium)
{
    // IsBlocked holds for just two states, so what is not dismounted here is a cleaning tape.
    // Blank is not tested: a blank medium with a serial number shows that number, and one without
    // gets the blank text from FormatMediaName.
    if (IsBlocked(medium))
        return LoadResString(IsMediaState40794(medium) ? Text::MediumDismounted : Text::MediumCleaning);
    return medium.AltName.empty() ? FormatMediaName(medium) : base::ToQString(medium.AltName);
}

QString FormatSlotEntry(const CMediaRecord& medium)
{
    return BehindSlot(medium, FormatMediaName(medium));
}

QString FormatSlotEntryAlt(const CMediaRecord& medium)
{
    return BehindSlot(medium, FormatMediaAltName(medium));
}

QString FormatMediaSlot(const CMediaRecord& medium)
{
    return medium.Slot == kNoSlot ? LoadResString(Text::ValueNotSet) : base::FormatText("%3lu", medium.Slot + 1);
}

QString FormatMediaId(const CMediaRecord& medium)
{
    return FormatLabelNumber(medium, "%04lX", medium.MediaId);
}

QString FormatMediaSequence(const CMediaRecord& medium)
{
    return FormatLabelNumber(medium, "%lu", medium.Sequence);
}

QString FormatMediaStateText(const CMediaRecord& medium)
{
    return LoadResString(IsMediaState40044(medium) ? Text::Yes : Text::No);
}

QString FormatMediaKind(const CMediaRecord& medium)
{
    // There is no default case. A marker that matches none of the cases leaves the switch and gets
    // the unknown text.
    switch (medium.KindMarker) {
    case tape::MediaKind::Unallocated: return LoadResString(Text::ValueNotSet);
    case tape::MediaKind::Hsm: return LoadResString(Text::MediaKindHsm);
    case tape::MediaKind::Product: return LoadResString(Text::MediaKindProduct);
    case tape::MediaKind::Foreign: return LoadResString(Text::MediaKindForeign);
    case tape::MediaKind::Image: return LoadResString(Text::MediaKindImage);
    }
    return LoadResString(Text::ValueUnknown);
}

QString FormatNewMode(const CMediaRecord& medium)
{
    // NewMode is a plain number, and one that is neither of the two named modes reads as header
    // and serial.
    switch (tape::MediumMode{medium.NewMode}) {
    case tape::MediumMode::WholeTape: return LoadResString(Text::ModeWholeTape);
    case tape::MediumMode::Header: return LoadResString(Text::ModeHeader);
    default: return LoadResString(Text::ModeHeaderAndSerial);
    }
}

QString FormatNoPool()
{
    return LoadResString(Text::NoPool);
}

} // namespace unitdesk
