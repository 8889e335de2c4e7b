#include "ANLYZ/FlexRay/Conversion/SetupConversion.h"

#include "ANLYZ/PERSMSG/ConfigFlexRayMessageRange.h"
#include "QzFrameworks/BusSystem/FlexRayConstants.h"
#include "QzFrameworks/ConfigEvents/VDatabaseBusMessageId.h"
#include "QzFrameworks/Database/DBLibManager.h"
#include "QzFrameworks/Modules/BlocksCallbacks.h"
#include "QzGUIFrameworks/Setup/BGTasks.h"
#include "QzGUIFrameworks/Setup/FilterBlocks.h"
#include "QzGUIFrameworks/Setup/MeasurementSetup.h"
#include "QzGUIFrameworks/Setup/ProgrammedNode.h"
#include "QzGUIFrameworks/Setup/ReplayBlock.h"
#include "QzGUIFrameworks/Setup/SetupQueries.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace
{
constexpr uint16_t kClusterChannel = 1;
constexpr uint16_t kOldChannelB = 2;
constexpr uint32_t kFirstSlot = 1;

/// A channel filter that selects one of the two old FlexRay channels, but not the other.
struct TOneSidedFilter
{
    bool mbPass;
    bool mbSideA;
    bool mbSelectsOtherBuses;
};

template <class Undo>
struct VAtScopeExit
{
    explicit VAtScopeExit(Undo undo) : mUndo(undo) {}
    VAtScopeExit(const VAtScopeExit&) = delete;
    ~VAtScopeExit() { mUndo(); }

    Undo mUndo;
};

std::optional<TOneSidedFilter> AsOneSidedFilter(const VSSChainItem* item)
{
    const auto* filter = dynamic_cast<const VChannelFilterConfiguration*>(item);
    if (!filter)
        return std::nullopt;

    bool sides[2] = {};
    bool otherBuses = false;
    for (const auto& [busType, bus] : filter->GetFilterData().mBuses)
    {
        for (size_t index = 0; index < std::min<size_t>(bus.mChannelCount, bus.mEntries.size()); ++index)
        {
            if (bus.mEntries[index] != TChannelFilterData::kSelected)
                continue;
            if (busType != kFlexRayBusType)
                otherBuses = true;
            else if (index < std::size(sides))
                sides[index] = true;
        }
    }
    if (sides[0] == sides[1])
        return std::nullopt;
    return TOneSidedFilter{filter->GetFilterData().mMode == TChannelFilterData::kPass, sides[0], otherBuses};
}

/// Null when the host gives no filter block.
std::unique_ptr<VConfigurationRoot> MakeReplacement(const TOneSidedFilter& old)
{
    auto filter = QzModules::GetBlocksCallbacks().CreateMessageFilter();
    if (!filter)
        return nullptr;
    filter->SetPassMode(old.mbPass);
    auto range = std::make_unique<VConfigFlexRayMessageRange>(kFirstSlot, kMaxSlotId,
                                                              VAppChannel{kClusterChannel, kFlexRayBusType},
                                                              old.mbSideA ? kChannelMaskA : kChannelMaskB);
    range->SetOwner(filter.get());
    filter->AddEvent(std::move(range));
    filter->Initialize();
    return filter;
}

VDAOGBHSStd* FindHotSpotBehind(const VDAOGBFunctionBlock& block)
{
    const VDisplayableObject* connection = block.GetSuccessor();
    return connection ? dynamic_cast<VDAOGBHSStd*>(connection->GetSuccessor()) : nullptr;
}

template <class Item>
void AttachItems(const ISSBus& from, ISSBus& to)
{
    // An item that is on both buses refuses.
    for (ISSBusItem* item : from.GetItems())
    {
        if (dynamic_cast<Item*>(item))
            item->Attach(&to);
    }
}

void MoveDatabases(const ISSBus& from, ISSBus& to)
{
    BGTasks::CancelBGTasks();
    const VAtScopeExit resume(&BGTasks::ResumeBGTasks);

    AppChannelMapping mapping{.mBusType = kFlexRayBusType};
    mapping.AddChannel(kClusterChannel);
    for (const TSSDatabase& database : from.GetDatabases())
    {
        if (const VERudIva::IDBNetwork* network = gDBLibManager.GetDBNetwork(database.mName))
        {
            gDBLibManager.SetAppChannelMapping(network, mapping);
            if (std::ranges::count(to.GetDatabases(), database.mName, &TSSDatabase::mName) == 0)
                to.AttachDatabase(database);
        }
    }
    gDBLibManager.ReOpenDatabases();
}

void MergeBus(ISSBus& bus, ISSBus& kept)
{
    bus.DetachChannel({kOldChannelB, kFlexRayBusType});
    AttachItems<VProgrammedNode>(bus, kept);
    AttachItems<VReplayConfigurationRT>(bus, kept);
    MoveDatabases(bus, kept);
    bus.DetachAll();

    bool& checkErrors = VDatabaseBusMessageId::sCheckErrors;
    const VAtScopeExit restore([&, before = std::exchange(checkErrors, false)] { checkErrors = before; });
    SSGetConfiguration().RemoveBus(&bus);
}

bool ConvertChain(TSSChain& chain)
{
    bool changed = false;
    for (auto item = chain.begin(); item != chain.end();)
    {
        const std::optional<TOneSidedFilter> old = AsOneSidedFilter(item->get());
        auto replacement = old && !old->mbSelectsOtherBuses ? MakeReplacement(*old) : nullptr;
        if (!replacement)
        {
            ++item;
            continue;
        }
        chain.erase(item);
        chain.push_back(std::move(replacement));
        item = chain.begin();
        changed = true;
    }
    return changed;
}
} // namespace

namespace VNsFlexRay::SetupConversion
{
bool ConvertRefinement(VDORefinement& refinement)
{
    bool changed = false;
    for (VDisplayableObject* object = &refinement.GetFirstObject(); object;)
    {
        auto* block = dynamic_cast<VDAOGBFunctionBlock*>(object);
        const std::optional<TOneSidedFilter> old = AsOneSidedFilter(block ? block->GetConfigurationRoot() : nullptr);
        VDAOGBHSStd* hotSpot = old ? FindHotSpotBehind(*block) : nullptr;
        auto replacement = hotSpot ? MakeReplacement(*old) : nullptr;
        if (!replacement)
        {
            object = object->GetSuccessor();
            continue;
        }
        hotSpot->InsertFunctionBlock(std::make_unique<VDAOGBFunctionBlock>(std::move(replacement)));
        object = old->mbSelectsOtherBuses ? block->GetSuccessor() : block->Delete();
        changed = true;
    }
    return changed;
}

bool ConvertMeasurementSetup()
{
    bool changed = false;
    for (const auto& box : gBoxManager.GetBoxArrayId(VBoxManager::kMeasurementSetupId))
    {
        auto* analysisBox = dynamic_cast<VGBAnlyzBox*>(box.get());
        if (!analysisBox)
            continue;
        analysisBox->SetLocalInfoStruct();
        for (VDORefinement& refinement : analysisBox->GetRamification()->mRefinements)
            changed |= ConvertRefinement(refinement);
        analysisBox->ReleaseLocalInfoStruct();
    }
    return changed;
}

bool ConvertSimulationSetup()
{
    const ISSConfiguration* setup = nullptr;
    std::vector<ISSBus*> buses;
    if (SSGetConfiguration(setup) != S_OK || SSGetBuses(*setup, buses) != S_OK)
        return false;
    std::erase_if(buses, [](const ISSBus* bus) { return bus->GetBusType() != kFlexRayBusType; });
    if (buses.empty())
        return false;

    ISSBus& kept = *buses.front();
    for (size_t index = 1; index < buses.size(); ++index)
        MergeBus(*buses[index], kept);

    bool changed = buses.size() > 1;
    std::vector<ISSNode*> nodes;
    if (SSGetNodes(kept, nodes) != S_OK)
        return changed;
    for (ISSNode* node : nodes)
    {
        if (!dynamic_cast<VProgrammedNode*>(node))
            continue;
        changed |= ConvertChain(node->GetInputChain());
        changed |= ConvertChain(node->GetOutputChain());
    }
    return changed;
}
} // namespace VNsFlexRay::SetupConversion
