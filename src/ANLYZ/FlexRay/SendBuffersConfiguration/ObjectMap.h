#pragma once

#include "QzFrameworks/Persistence/Archive.h"

#include <functional>
#include <map>

// A map of owned objects is stored as a 64-bit count, then a number for the key and an object for each item.

template <class Key, class Object, class NumberOf = std::identity>
void WriteObjectMap(VWriteArchive& archive, const std::map<Key, std::unique_ptr<Object>>& objects,
                    NumberOf numberOf = {})
{
    archive << uint64_t{objects.size()};
    for (const auto& [key, object] : objects)
        archive << std::invoke(numberOf, key) << object.get();
}

/// Adds items up to the first that cannot be read; the count is not to be trusted. A key keeps its first object.
template <class Number, class Key, class Object>
void ReadObjectMap(VReadArchive& archive, std::map<Key, std::unique_ptr<Object>>& objects)
{
    uint64_t count = 0;
    for (archive >> count; count > 0; --count)
    {
        Number key = 0;
        TPersistentPtr stored;
        if (!archive.Read(key) || !archive.Read(stored))
            return;

        if (auto object = TakeAs<Object>(stored))
            objects.try_emplace(Key(key), std::move(object));
        else if (stored)
            return PersistencyAssertFail("ret == kTrue");
    }
}
