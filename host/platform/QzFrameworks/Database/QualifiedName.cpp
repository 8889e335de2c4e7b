#include "QzFrameworks/Database/QualifiedName.h"

#include "QzFrameworks/Database/DBLibManager.h"
#include "QzFrameworks/Database/NetworkNames.h"
#include "QzUtils/Types.h"

namespace
{

constexpr std::string_view kSeparator = "::";

} // namespace

std::string SymbolPartOf(std::string_view qualifiedName)
{
    const size_t separator = qualifiedName.rfind(kSeparator);
    if (separator != std::string_view::npos)
        qualifiedName.remove_prefix(separator + kSeparator.size());
    return std::string(qualifiedName);
}

std::string DataBaseOf(std::string_view qualifiedName)
{
    return SymbolPartOf(DataBasePartOf(qualifiedName));
}

std::string DataBasePartOf(std::string_view qualifiedName)
{
    const size_t separator = qualifiedName.rfind(kSeparator);
    return std::string(qualifiedName.substr(0, separator == std::string_view::npos ? 0 : separator));
}

VBusTypeRetriever& VBusTypeRetriever::GetInstance()
{
    static VBusTypeRetriever sInstance;
    return sInstance;
}

VAppChannel VBusTypeRetriever::GetAppChannelFromNodeName(std::string_view qualifiedNodeName) const
{
    VAppChannel channel{kAnyAppChannel, kFlexRayBusType};
    if (NetworkNames::GetAppChannel(DataBaseOf(DataBasePartOf(qualifiedNodeName)), channel) == S_OK)
        return channel;

    const std::string database = DataBaseOf(qualifiedNodeName);
    const std::string node = SymbolPartOf(qualifiedNodeName);
    for (const VERudIva::IDBNetwork* network : gDBLibManager.GetNetworks())
        if ((database.empty() || database == gDBLibManager.GetDBNetworkName(network)) && network->FindNode(node))
            return gDBLibManager.GetAppChannelMapping(network).GetAppChannel();
    return channel;
}
