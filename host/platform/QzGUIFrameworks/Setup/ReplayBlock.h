#pragma once

#include "QzGUIFrameworks/Setup/BusItem.h"

/// A block that plays a log onto its buses.
class VReplayConfigurationRT final : public IBusItemImpl
{
};
