#pragma once

#include "Ostrec/LogObjects.h"
#include "Ostrec/LogWriter.h"
#include "QzGUIFrameworks/Chain/VRuntimeNode.h"
#include "QzUtils/Files.h"
#include "app/Measurement/RecordSource.h"

#include <istream>
#include <memory>

/// A binary log that is being written. An older file of that name stays until the group that the log joins commits.
/// Throws `VFileError`.
class VLogFile final : public IQRLogWriter
{
public:
    explicit VLogFile(std::string file);

    bool Write(std::span<const std::byte> object) override;
    /// Makes sure that everything is written and hands the log to `outputs`, which puts it in place with the others;
    /// the older file is still there. Nothing is written after it.
    void Finish(VReplacementGroup& outputs);

private:
    std::string mFile;
    std::unique_ptr<VFileReplacement> mReplacement;
};

/// Has each event write its log object, and asks for the end of the measurement when one cannot.
class VLoggingNode final : public VRNTransferbox
{
public:
    explicit VLoggingNode(IQRLogWriter& log) : VRNTransferbox(0, "Logging"), mLog(log) {}

    void MainDispatcher(VGeneralEvent* event) override;

private:
    IQRLogWriter& mLog;
};

/// Turns the objects of a binary log back into records, one at a time. Throws `VFileError` at a damaged one.
class VLogReader final : public IRecordSource
{
public:
    /// `file` names the stream in error messages.
    VLogReader(std::istream& stream, std::string file) : mStream(stream), mFile(std::move(file)) {}

    TBusRecord* Next() override;

private:
    template <class TObject>
    TObject ReadBody(const TLogObjectHeader& header, size_t smallestSize = sizeof(TObject),
                     size_t largestSize = sizeof(TObject));
    void ReadBytes(void* bytes, size_t count);
    VIFrReceiveMsg ReadFrame(const TLogObjectHeader& header);
    [[noreturn]] void Fail(const std::string& problem) const;

    std::istream& mStream;
    std::string mFile;
    /// Where the object that is being read begins.
    uint64_t mOffset = 0;
    TBusRecord mRecord;
};
