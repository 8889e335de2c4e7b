#include "Ostrec/LogWriter.h"

#include <bit>
#include <ostream>

static_assert(std::endian::native == std::endian::little);

bool VQRStreamWriter::Write(std::span<const std::byte> object)
{
    return mStream.write(reinterpret_cast<const char*>(object.data()), static_cast<std::streamsize>(object.size()))
        .good();
}

bool QRWriteObject(const TLogObjectHeader& object, IQRLogWriter* log)
{
    return log && log->Write({reinterpret_cast<const std::byte*>(&object), object.mObjectSize});
}
