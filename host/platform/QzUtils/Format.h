#pragma once

#include "QzUtils/Text.h"

#include <fmt/printf.h>

#include <string>
#include <string_view>

std::string VSprintf(std::string_view format, fmt::printf_args arguments);

/// `fmt::sprintf`, with the formatter compiled once. The format is never outside text.
template <class... Arguments>
std::string Sprintf(std::string_view format, const Arguments&... arguments)
{
    return VSprintf(format, fmt::make_printf_args(arguments...));
}
