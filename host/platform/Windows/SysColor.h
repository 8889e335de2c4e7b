#pragma once

#include <cstdint>

enum SysColorIndex : int32_t
{
    COLOR_WINDOW = 5,
};

/// A colour value, 0x00BBGGRR. Windows have a white background here.
constexpr uint32_t GetSysColor(SysColorIndex)
{
    return 0xFFFFFF;
}
