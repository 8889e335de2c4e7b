#pragma once

#include "QzFrameworks/BusSystem/VAppChannel.h"

#include <string>
#include <string_view>

// A qualified name is "Symbol", "Database::Symbol" or "Network::Database::Symbol".

std::string SymbolPartOf(std::string_view qualifiedName);
/// The database alone.
std::string DataBaseOf(std::string_view qualifiedName);
/// Everything in front of the symbol, the network too.
std::string DataBasePartOf(std::string_view qualifiedName);

class VBusTypeRetriever
{
public:
    static VBusTypeRetriever& GetInstance();

    /// The channel of the named network, else that of the first database that has the node, else the wildcard.
    VAppChannel GetAppChannelFromNodeName(std::string_view qualifiedNodeName) const;
};
