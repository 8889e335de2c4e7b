#pragma once

#include "QzFrameworks/BusSystem/BusType.h"
#include "QzFrameworks/ConfigEvents/MetaTypes.h"
#include "QzUtils/Replaceable.h"

#include <memory>
#include <string>
#include <vector>

class VConfigEvent;

/// Presents one meta type of a configuration event as a list to choose from.
class IMetaTypeListAdapter
{
public:
    virtual ~IMetaTypeListAdapter() = default;

    /// Returns the index of the event's current entry.
    virtual int32_t FillList(const VConfigEvent& event, std::vector<std::string>& texts) const = 0;
    virtual void Apply(VConfigEvent& event, VConfigEventMetaType type, const std::string& text,
                       int32_t index) const = 0;
};

namespace QzModules
{
class VGUICallbacks : public VReplaceable<VGUICallbacks>
{
public:
    /// Null where there is no list. The default lists "*" and then the names of the FlexRay channels.
    virtual std::unique_ptr<IMetaTypeListAdapter> GetChannelListAdapter(VConfigEventMetaType type,
                                                                        VBusType busType) const;
};

VGUICallbacks& GetGUICallbacks();
} // namespace QzModules
