#pragma once

#include <cstdint>

/// The version of a configuration file. Later versions compare greater.
using TFileVersion = uint32_t;

constexpr TFileVersion CreateVersion(uint8_t major, uint8_t minor, uint16_t build = 0)
{
    return TFileVersion{major} << 24 | TFileVersion{minor} << 16 | build;
}

/// From this version on objects are stored as typed entries; before it each class has a text form of its own.
inline constexpr TFileVersion kFirstArchiveFileVersion = CreateVersion(7, 2);
inline constexpr TFileVersion kCurrentFileVersion = CreateVersion(10, 0);
