#include "QzFrameworks/Persistence/PersistencyStream.h"

#include <utility>

namespace
{
thread_local VPersistencyStream* sCurrent = nullptr;
}

VPersistencyStream::VPersistencyStream(TFileVersion fileVersion)
    : mFileVersion(fileVersion), mOuter(std::exchange(sCurrent, this))
{
}

VPersistencyStream::~VPersistencyStream()
{
    VPersistencyStream** link = &sCurrent;
    while (*link != this)
        link = &(*link)->mOuter;
    *link = mOuter;
}

VPersistencyStream* VPersistencyStream::Current()
{
    return sCurrent;
}
