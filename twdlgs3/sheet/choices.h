#pragma once

// Combos whose entries each stand for a value of a record's field.

#include "twdlgs3/sheet/field_pair.h"

namespace twdlgs3 {

template <class Value>
void AddChoice(ComboPair* pair, const QString& text, Value value)
{
    pair->Edit()->addItem(text, static_cast<uint>(value));
}

/// Selects the value's entry, or else the one at `otherwise`, by default none.
template <class Value>
void SelectChoice(ComboPair* pair, Value value, int otherwise = -1)
{
    const int index = pair->Edit()->findData(static_cast<uint>(value));
    pair->Edit()->setCurrentIndex(index >= 0 ? index : otherwise);
}

/// A combo without a selection leaves the field as it is.
template <class Value>
void CollectChoice(const ComboPair* pair, Value& field)
{
    if (pair->Edit()->currentIndex() >= 0)
        field = static_cast<Value>(pair->Edit()->currentData().toUInt());
}

} // namespace twdlgs3
