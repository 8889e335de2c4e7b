/*
 * Offers the channel of a FlexRay configuration event as a list of names and writes the user's
 * choice back. GetChannelListAdapter() creates the adapter for that one combination of meta type
 * and bus. FillList() and Apply() share one mapping and must change together: a list index equals
 * the channel number, and index 0 stands for any channel.
 */
#include "QzFrameworks/Modules/GUICallbacks.h"

#include "QzFrameworks/BusSystem/BusSystemMgr.h"
#include "QzFrameworks/ConfigEvents/VConfigEvent.h"
#include "QzFrameworks/Database/NetworkNames.h"

#include <algorithm>

namespace
{
/// The index of a channel is its number.
class VChannelListAdapter final : public IMetaTypeListAdapter
{
public:
    int32_t FillList(const VConfigEvent& event, std::vector<std::string>& texts) const override
    {
        const int32_t own = event.Get(VConfigEventMetaType::sChannel).AsLong();
        const int32_t current = own == kAnyAppChannel ? kWildcardIndex : own;
        // The event's channel is listed even when it is no longer configured.
        const int32_t last = std::max<int32_t>(GetFlexRayChannelCount(), current);

        texts = {"*"};
        // With two configured channels and an event on channel 5, last is 5, so five names follow
        // the "*" and the returned index 5 exists in the list.
        for (int32_t channel = 1; channel <= last; ++channel)
            texts.push_back(NetworkNames::GetNetworkName({static_cast<uint16_t>(channel), kFlexRayBusType}));
        return current;
    }

    void Apply(VConfigEvent& event, VConfigEventMetaType type, const std::string&, int32_t index) const override
    {
        event.Set(type, index == kWildcardIndex ? kAnyAppChannel : index);
    }

private:
    static constexpr int32_t kWildcardIndex = 0;
};
} // namespace

std::unique_ptr<IMetaTypeListAdapter> QzModules::VGUICallbacks::GetChannelListAdapter(VConfigEventMetaType type,
                                                                                      VBusType busType) const
{
    if (type != VConfigEventMetaType::sChannel || busType != kFlexRayBusType)
        return nullptr;
    return std::make_unique<VChannelListAdapter>();
}

QzModules::VGUICallbacks& QzModules::GetGUICallbacks()
{
    return VGUICallbacks::GetInstance();
}
