#pragma once

#include "QzFrameworks/Persistence/PersistencyStream.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

class VPersistentBase;

/// Collects what is written through VPersistency in a text:
///
///     VPersistencyWriter writer(CreateVersion(7, 1));
///     if (object.Write()) Store(writer.GetText());
class VPersistencyWriter final : public VPersistencyStream
{
public:
    explicit VPersistencyWriter(TFileVersion fileVersion = kCurrentFileVersion) : VPersistencyStream(fileVersion) {}

    /// Null unless the current stream is a writer.
    static VPersistencyWriter* Current();

    /// Lines end with a line feed.
    const std::string& GetText() const { return mText; }
    /// Takes `count` more lines and refuses the rest, as a full disk would.
    void RefuseAfter(size_t count) { mLinesLeft = count; }

    /// The first line of a file, which names its version.
    bool WriteFileHeader();
    bool WriteData(std::string_view line);
    bool WriteInterfaceSectionEnd();
    bool WriteNullObject();
    bool WriteHeader(std::string_view parsableName, int version);
    bool WriteFooter();
    /// Succeeds without a line for an object that an older file version leaves out.
    bool WriteObject(const VPersistentBase& object);

private:
    bool Append(std::string_view line);

    std::string mText;
    std::vector<std::string> mOpenObjects;
    size_t mLinesLeft = static_cast<size_t>(-1);
};
