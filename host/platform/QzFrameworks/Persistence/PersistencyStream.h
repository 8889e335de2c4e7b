#pragma once

#include "QzFrameworks/Persistence/FileVersion.h"

/// Base of the reader and the writer of a configuration text. While one exists, VPersistency works on it.
///
/// The text is made of lines:
///
///     QzConfiguration 10.0.0          only in a whole file
///     VExample Begin_Of_Object
///     2                               the serialization version
///     ...                             lines, entries (one a line), embedded objects, Null_Object
///     End_Of_Object VExample
///
/// A line of data that could be taken for one of these, begins with a backslash or holds a line break is stored
/// behind a backslash, with \\, \n and \r for those characters.
class VPersistencyStream
{
public:
    VPersistencyStream(const VPersistencyStream&) = delete;
    VPersistencyStream& operator=(const VPersistencyStream&) = delete;

    /// The stream that was made last on this thread, or null.
    static VPersistencyStream* Current();
    TFileVersion GetFileVersion() const { return mFileVersion; }

protected:
    explicit VPersistencyStream(TFileVersion fileVersion);
    virtual ~VPersistencyStream();

    TFileVersion mFileVersion;

private:
    VPersistencyStream* mOuter;
};
