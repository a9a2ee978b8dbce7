#pragma once

#include "engine/base/Standard.h"

namespace kivra {

/// The first record whose field equals `key`, or null.
template <class Records, class Field, class Key>
auto* FindFirst(Records& records, Field field, const Key& key)
{
    const auto found = std::ranges::find(records, key, field);
    return found != records.end() ? &*found : nullptr;
}

} // namespace kivra
