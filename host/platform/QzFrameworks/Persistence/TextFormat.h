#pragma once

#include <string>
#include <string_view>

/// The lines of a configuration text, for its reader and writer. VPersistencyStream describes the format.
namespace PersistencyText
{
inline constexpr std::string_view kFileHeaderPrefix = "QzConfiguration ";
inline constexpr std::string_view kHeaderSuffix = " Begin_Of_Object";
inline constexpr std::string_view kFooterPrefix = "End_Of_Object ";
inline constexpr std::string_view kNullLine = "Null_Object";

enum class LineKind
{
    kData,
    kHeader,
    kFooter,
    kNullObject,
    kInterfaceSectionEnd,
};

LineKind KindOf(std::string_view line);
std::string EncodeData(std::string_view data);
std::string DecodeData(std::string_view line);
} // namespace PersistencyText
