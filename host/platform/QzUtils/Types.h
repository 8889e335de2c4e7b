#pragma once

#include <cstdint>

/// The truth value of the host's interfaces.
using VBool = bool;
inline constexpr VBool kTrue = true;
inline constexpr VBool kFalse = false;

/// A status code; failures have the top bit set.
using HRESULT = int32_t;
inline constexpr HRESULT S_OK = 0;
inline constexpr HRESULT E_NOTIMPL = static_cast<HRESULT>(0x80004001);
inline constexpr HRESULT E_POINTER = static_cast<HRESULT>(0x80004003);
inline constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005);
inline constexpr HRESULT E_UNEXPECTED = static_cast<HRESULT>(0x8000FFFF);
