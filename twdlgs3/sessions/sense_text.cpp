/*
 * Translates the bytes of SCSI sense data into resource texts for display. SenseKeyText splits one
 * byte into a key and flags, while AdditionalSenseText looks up a pair of bytes in a fixed table.
 * They treat unknown values differently: an unknown key still gives a text with its number, an
 * unknown pair gives an empty string.
 */
#include "twdlgs3/sessions/sense_text.h"

#include "platform/base/format.h"
#include "twdlgs3/database/code_names.h"

namespace twdlgs3 {
namespace {

using twres3::Text;
using twres3::TWGETSTRING;
using enum twres3::Text;

// The code is the high byte and the qualifier the low one, so 0x3B08 stands for code 3B with
// qualifier 08.
struct AdditionalSense {
    std::uint16_t codeAndQualifier;
    Text text;
};

// The search is linear and takes the first match, so the order is free but a second entry for the
// same pair would never be found. Several pairs may share a text, as 0x4081 to 0x4087 do with
// 0x4080.
constexpr AdditionalSense kAdditionalSenses[] = {
    {0x0000, Sense0000}, {0x0001, Sense0001}, {0x0002, Sense0002}, {0x0003, Sense0003}, {0x0004, Sense0004},
    {0x0005, Sense0005}, {0x0006, Sense0006}, {0x0300, Sense0300}, {0x0302, Sense0302}, {0x0400, Sense0400},
    {0x0401, Sense0401}, {0x0402, Sense0402}, {0x0403, Sense0403}, {0x0500, Sense0500}, {0x0700, Sense0700},
    {0x0800, Sense0800}, {0x0801, Sense0801}, {0x0802, Sense0802}, {0x0900, Sense0900}, {0x0A00, Sense0A00},
    {0x0C00, Sense0C00}, {0x1100, Sense1100}, {0x1101, Sense1101}, {0x1102, Sense1102}, {0x1103, Sense1103},
    {0x1108, Sense1108}, {0x1400, Sense1400}, {0x1401, Sense1401}, {0x1402, Sense1402}, {0x1403, Sense1403},
    {0x1404, Sense1404}, {0x1500, Sense1500}, {0x1501, Sense1501}, {0x1502, Sense1502}, {0x1700, Sense1700},
    {0x1701, Sense1701}, {0x1800, Sense1800}, {0x1A00, Sense1A00}, {0x1B00, Sense1B00}, {0x2000, Sense2000},
    {0x2100, Sense2100}, {0x2101, Sense2101}, {0x2400, Sense2400}, {0x2500, Sense2500}, {0x2600, Sense2400},
    {0x2601, Sense2601}, {0x2602, Sense2602}, {0x2603, Sense2603}, {0x2700, Sense2700}, {0x2780, Sense2780},
    {0x2781, Sense2781}, {0x2782, Sense2782}, {0x2800, Sense2800}, {0x2900, Sense2900}, {0x2A00, Sense2A00},
    {0x2A01, Sense2A01}, {0x2A02, Sense2A02}, {0x2B00, Sense2B00}, {0x2C00, Sense2C00}, {0x2D00, Sense2D00},
    {0x2F00, Sense2F00}, {0x3000, Sense3000}, {0x3001, Sense3001}, {0x3002, Sense3002}, {0x3003, Sense3003},
    {0x3100, Sense3100}, {0x3300, Sense3300}, {0x3700, Sense3700}, {0x3900, Sense3900}, {0x3A00, Sense3A00},
    {0x3B00, Sense3B00}, {0x3B01, Sense3B01}, {0x3B02, Sense3B02}, {0x3B08, Sense3B08}, {0x3B0B, Sense3B0B},
    {0x3B0D, Sense3B0D}, {0x3B0E, Sense3B0E}, {0x3D00, Sense3D00}, {0x3E00, Sense3E00}, {0x3F00, Sense3F00},
    {0x3F01, Sense3F01}, {0x3F02, Sense3F02}, {0x3F03, Sense3F03}, {0x4000, Sense4000}, {0x4080, Sense4080},
    {0x4081, Sense4080}, {0x4082, Sense4080}, {0x4083, Sense4080}, {0x4084, Sense4080}, {0x4085, Sense4080},
    {0x4086, Sense4080}, {0x4087, Sense4080}, {0x40D6, Sense40D6}, {0x40D7, Sense40D7}, {0x4300, Sense4300},
    {0x4400, Sense4400}, {0x4480, Sense4480}, {0x4481, Sense4481}, {0x4500, Sense4500}, {0x4600, Sense4600},
    {0x4700, Sense4700}, {0x4800, Sense4800}, {0x4900, Sense4900}, {0x4A00, Sense4A00}, {0x4B00, Sense4B00},
    {0x4C00, Sense4C00}, {0x4E00, Sense4E00}, {0x5000, Sense5000}, {0x5001, Sense5001}, {0x5002, Sense5002},
    {0x5100, Sense5100}, {0x5200, Sense5200}, {0x5300, Sense5300}, {0x5301, Sense5301}, {0x5302, Sense5302},
    {0x5500, Sense5500}, {0x5A01, Sense5A01}, {0x5B00, Sense5B00}, {0x5B01, Sense5B01}, {0x5B02, Sense5B02},
    {0x5B03, Sense5B03}, {0x8100, Sense8100}, {0x8281, Sense8281}, {0x8400, Sense8400},
};

constexpr int kKeyBits = 0x0F;
constexpr int kAbortedKey = 0x0B;
// The order here is the order in which the flags appear in the text.
constexpr std::pair<int, Text> kFlags[] = {
    {0x80, SenseFlagFileMark},
    {0x40, SenseFlagEndOfMedium},
    {0x20, SenseFlagWrongLength},
    {0x10, SenseFlagReserved},
};

} // namespace

QString SenseKeyText(std::uint8_t byte)
{
    const int key = byte & kKeyBits;
    // The aborted key has a text of its own and is taken out before CodeName, which gets the other
    // keys with the first and last text of their range.
    QString text =
        key == kAbortedKey ? TWGETSTRING(SenseKeyAborted) : CodeName(SenseKeyNoSense, SenseKeyVendorSpecific, key);
    // An unknown key returns here, before the flags are looked at, so they are not shown.
    if (text.isEmpty())
        return base::FormatText("%s: (%02X)", TWGETSTRING(SenseKeyUnknown), key);
    // For 0xA3 the key is 3, and bits 0x80 and 0x20 add the file mark and the wrong length behind
    // its name.
    for (const auto& [bit, name] : kFlags) {
        if (byte & bit)
            text += " : " + TWGETSTRING(name);
    }
    return text;
}

QString AdditionalSenseText(std::uint8_t code, std::uint8_t qualifier)
{
    // The shift binds tighter than the or, and both bytes are promoted to int first, so no bits
    // are lost: 0x3B and 0x08 give 0x3B08.
    const auto* sense = std::ranges::find(kAdditionalSenses, code << 8 | qualifier, &AdditionalSense::codeAndQualifier);
    if (sense == std::end(kAdditionalSenses))
        return {};
    return base::FormatText("%s (%02X %02X)", TWGETSTRING(sense->text), code, qualifier);
}

} // namespace twdlgs3
