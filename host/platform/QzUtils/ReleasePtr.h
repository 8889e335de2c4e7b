#pragma once

#include <memory>

struct TReleaser
{
    template <class T>
    void operator()(T* object) const
    {
        object->Release();
    }
};

/// Owns an object that is freed through its Release().
template <class T>
using TReleasePtr = std::unique_ptr<T, TReleaser>;
