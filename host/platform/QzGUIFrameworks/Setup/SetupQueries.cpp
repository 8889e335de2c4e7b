/*
 * Wraps getters of the simulation setup as queries that can be made to fail. They share one
 * countdown, whichever query uses it up.
 */
#include "QzGUIFrameworks/Setup/SetupQueries.h"

#include <cstdint>

namespace
{
size_t sAnswersLeft = SIZE_MAX;

template <class T>
HRESULT Answer(T value, T& output)
{
    // Refusing before the decrement keeps the count from wrapping below 0. After
    // SSRefuseQueriesAfter(2), two queries succeed and the third fails.
    if (sAnswersLeft == 0)
        return E_UNEXPECTED;
    --sAnswersLeft;
    output = std::move(value);
    return S_OK;
}
} // namespace

HRESULT SSGetConfiguration(const ISSConfiguration*& configuration)
{
    return Answer<const ISSConfiguration*>(&SSGetConfiguration(), configuration);
}

HRESULT SSGetBuses(const ISSConfiguration& configuration, std::vector<ISSBus*>& buses)
{
    return Answer(configuration.GetBuses(), buses);
}

HRESULT SSGetBusType(const ISSBus& bus, VBusType& busType)
{
    return Answer(bus.GetBusType(), busType);
}

HRESULT SSGetNodes(const ISSBus& bus, std::vector<ISSNode*>& nodes)
{
    return Answer(bus.GetNodes(), nodes);
}

void SSRefuseQueriesAfter(size_t count)
{
    sAnswersLeft = count;
}
