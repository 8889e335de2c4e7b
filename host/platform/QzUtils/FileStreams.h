#pragma once

#include "QzUtils/Path.h"

#include <fstream>
#include <locale>

namespace norvex_streams
{
/// A file stream in the classic locale. Line ends pass unchanged.
template <class Stream>
class vbasic_stream : public Stream
{
public:
    explicit vbasic_stream(const NPathUtils::VPath& path)
    {
        this->imbue(std::locale::classic());
        this->open(path.GetString(), std::ios::binary);
    }
};

using vbasic_ifstream = vbasic_stream<std::ifstream>;
using vbasic_ofstream = vbasic_stream<std::ofstream>;
} // namespace norvex_streams
