#pragma once

#include "QzFrameworks/Persistence/PersistencyStream.h"
#include "QzFrameworks/Persistence/PersistentBase.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// A read that failed.
struct TPersistencyFailure
{
    size_t mLine; ///< from 1
    std::string mWhat;
};

/// Serves a text, with LF or CR LF, to whoever reads through VPersistency:
///
///     VPersistencyReader reader(text, CreateVersion(7, 1));
///     TPersistentPtr object = reader.ReadInitializedObject();
///     if (!reader.GetFailures().empty()) ...
///
/// Lines outside any object are served too, so a block of lines can be read on its own.
class VPersistencyReader final : public VPersistencyStream
{
public:
    explicit VPersistencyReader(std::string text, TFileVersion fileVersion = kCurrentFileVersion);

    /// Null unless the current stream is a reader.
    static VPersistencyReader* Current();

    /// Takes the file version from the first line of a file; a failure if that is no file header.
    bool ReadFileHeader();
    /// The next object after its Initialize(); null for a null reference and on failure.
    TPersistentPtr ReadInitializedObject();
    /// Whether an object or a null reference comes next.
    bool AtObject() const;
    bool AtEnd() const { return mPosition == mText.size(); }

    /// The first failures, in order; empty for a sound text.
    const std::vector<TPersistencyFailure>& GetFailures() const { return mFailures; }
    /// Notes a failure at the line that was looked at last.
    void Fail(std::string_view what);

    /// The next line if it is data.
    std::optional<std::string> ReadData();
    /// Passes over embedded objects; returns whether data comes next.
    bool SkipToData();
    bool ReadInterfaceSectionEnd();
    bool ReadHeader(std::string& parsableName);
    bool ReadFooter();
    bool ReadObject(TPersistentPtr& object);
    /// True only for the first call.
    bool NoteLaterRelease();

private:
    std::string_view PeekLine() const;
    std::string_view LookAtNextLine();
    void Advance();
    void FindEndOfLine();
    /// Stops in front of the footer; false at the end of the text.
    bool SkipToEndOfObject();

    std::string mText;
    size_t mPosition = 0;
    size_t mEndOfLine = 0;
    size_t mLinesRead = 0;
    size_t mLineLookedAt = 1;
    std::vector<std::string> mOpenObjects;
    /// So many of the open objects are closed by ReadObject(), and not by the factories that it calls.
    size_t mGuardedObjects = 0;
    std::vector<TPersistencyFailure> mFailures;
    bool mbLaterRelease = false;
};
