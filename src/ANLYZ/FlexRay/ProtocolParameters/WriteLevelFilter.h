#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// Writes those report lines to the output window whose level reaches a threshold.
class VWriteLevelFilter
{
public:
    static constexpr int32_t kLevelValue = 1;
    /// Lines that tell how a value came about.
    static constexpr int32_t kLevelOrigin = 2;
    static constexpr int32_t kLevelError = 3;
    /// As a threshold: nothing is written.
    static constexpr int32_t kLevelSilent = 4;

    void Write(int32_t level, std::string_view text);

    int32_t GetThreshold() const { return mThreshold; }
    void SetThreshold(int32_t threshold) { mThreshold = threshold; }

    /// The header is written once, before the next line that passes.
    void SetPendingHeader(std::string_view header);

private:
    int32_t mThreshold = kLevelSilent;
    bool mbHeaderPending = false;
    std::string mHeader;
};
