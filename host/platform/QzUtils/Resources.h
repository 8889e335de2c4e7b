#pragma once

#include <concepts>
#include <cstdint>
#include <string>

/// The numbers of the host's resource texts, in ascending order.
enum class ResourceId : uint32_t
{
    kScriptVersionMismatch = 6364,
    kScriptNoticeCaption = 6365,
    kScriptQuestionCaption = 6366,
    kScriptValuesIntro = 6367,
    kScriptValuesProtected = 6368,
    kScriptValuesIgnored = 6369,
    kScriptKeepQuestion = 6370,
    kDynamicSegment = 18807,
    kStaticSegment = 18808,
};

const char* LoadResourceText(ResourceId id);

/// A resource text of the host.
template <std::same_as<char> Char>
class VResStrT : public std::basic_string<Char>
{
public:
    explicit VResStrT(ResourceId id) : std::basic_string<Char>(LoadResourceText(id)) {}
};
