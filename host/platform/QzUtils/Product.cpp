#include "QzUtils/Product.h"

std::string GetProductLine(bool forVersionText)
{
    return forVersionText ? "flexray-host " : "flexray-host";
}

std::string GetProductDistribVersion()
{
    return FLEXRAY_VERSION;
}
