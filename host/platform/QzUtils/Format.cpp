#include "QzUtils/Format.h"

std::string VSprintf(std::string_view format, fmt::printf_args arguments)
{
    return fmt::vsprintf(fmt::string_view(format.data(), format.size()), arguments);
}
