#pragma once

#include "app/Setup/JsonReader.h"

#include <functional>

class VEventFilterBlock;

namespace KviNet
{
class IConfigEvent;
}

/// The filter of a set-up file. Its events can be made only once the databases are loaded.
struct TFilterDescription
{
    struct TEntry
    {
        std::string mPlace;
        /// Null when the databases lack what the entry names.
        std::function<KviNet::IConfigEvent*()> mCreate;
    };

    std::string mFile;
    bool mbPass = true;
    std::vector<TEntry> mEntries;
};

TFilterDescription ReadFilter(const VJsonValue& value, const std::string& file, uint16_t channelCount);

/// Throws a VFileError that names the first entry which cannot be made.
std::unique_ptr<VEventFilterBlock> CreateFilter(const TFilterDescription& description);
