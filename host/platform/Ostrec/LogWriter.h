#pragma once

#include "Ostrec/LogObjects.h"

#include <iosfwd>
#include <span>

/// An open binary log.
class IQRLogWriter
{
public:
    virtual bool Write(std::span<const std::byte> object) = 0;

protected:
    ~IQRLogWriter() = default;
};

/// Writes the objects to a binary stream, one after another.
class VQRStreamWriter final : public IQRLogWriter
{
public:
    explicit VQRStreamWriter(std::ostream& stream) : mStream(stream) {}

    bool Write(std::span<const std::byte> object) override;

private:
    std::ostream& mStream;
};

/// Writes the object that begins with this header, as many bytes as the header says. False without a log.
bool QRWriteObject(const TLogObjectHeader& object, IQRLogWriter* log);
