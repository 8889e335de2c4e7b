#pragma once

#include "QzUtils/Files.h"
#include "QzUtils/Path.h"

#include <fstream>
#include <locale>
#include <sstream>

/// File streams in the classic locale. Line ends pass unchanged.
namespace norvex_streams
{
class vbasic_ifstream : public std::ifstream
{
public:
    explicit vbasic_ifstream(const NPathUtils::VPath& path)
    {
        imbue(std::locale::classic());
        open(path.GetString(), std::ios::binary);
    }
};

/// The file is written by `close`, whole or not at all: after a failure an older one is as it was.
class vbasic_ofstream : public std::ostringstream
{
public:
    explicit vbasic_ofstream(const NPathUtils::VPath& path) : mPath(path) { imbue(std::locale::classic()); }

    void close()
    {
        if (fail() || !ReplaceFile(mPath, view()))
            setstate(failbit);
    }

private:
    NPathUtils::VPath mPath;
};
} // namespace norvex_streams
