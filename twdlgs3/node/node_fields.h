#pragma once

// The fields of the node pages that take only one form of text.

#include "twdlgs3/sheet/field_pair.h"

namespace twdlgs3 {

/// The 8 hexadecimal digits of a network, a hyphen, and the 12 of a node.
class IpxAddressField final : public ui::TextField {
public:
    IpxAddressField();

    /// With a space for each digit that is not filled in; empty when none is.
    std::string Address() const;
};

/// "9.99"
class VersionField final : public ui::TextField {
public:
    VersionField();
};

/// A number of 16 bits.
class WordPair final : public IntegerPair {
public:
    WordPair(ui::Id viewId, ui::Id editId);

    void Show(std::uint16_t value, bool editable);
    /// Once the editor's `Validate` has passed.
    std::uint16_t Value() const { return static_cast<std::uint16_t>(Edit()->Value()); }
};

} // namespace twdlgs3
