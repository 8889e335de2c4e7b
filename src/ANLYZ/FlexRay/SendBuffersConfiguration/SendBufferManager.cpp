/*
 * Keeps one set of send buffers for each channel in a map that lookup, storage and hand-over all
 * work on. A change of the chip configuration fits the map to the configured channels and rebuilds
 * the sets from the database; the start of a measurement brings the node states up to date and
 * passes on copies of the buffers. The map can be stored as an archive or as text, and reading
 * either one empties it first. The FlexRay DLL has to be initialised before the first
 * GetInstance(), whose constructor asserts it.
 */
#include "ANLYZ/FlexRay/SendBuffersConfiguration/SendBufferManager.h"

#include "ANLYZ/FlexRay/SendBuffersConfiguration/ObjectMap.h"
#include "QzFrameworks/BusSystem/BusSystemMgr.h"
#include "QzFrameworks/Lifecycle/MeasurementState.h"
#include "QzRTStub/RealTimePart.h"

#include <sstream>

namespace
{
// Fills the one instance instead of creating an object, as the constructor is private. The result
// points to a static object, so the receiver must not delete it.
VPersistentBase* ReadIntoSingleton(int version)
{
    VFlexRaySendBufferManager& manager = VFlexRaySendBufferManager::GetInstance();
    VReadArchive archive;
    manager.InitForDeserialization();
    manager.Serialize(archive, version);
    return &manager;
}

const VPersistency::VRegisterPersistentClass sRegistration(get_type_info_name(typeid(VFlexRaySendBufferManager)),
                                                           ReadIntoSingleton);

} // namespace

VFlexRaySendBufferManager& VFlexRaySendBufferManager::GetInstance()
{
    static VFlexRaySendBufferManager sInstance;
    return sInstance;
}

VFlexRaySendBufferManager::VFlexRaySendBufferManager()
{
    QzAssertInitializedFlexRayDll();
    QzModules::GetControlCallbacks().GetFlexRayControl().RegisterChipCfgSink(this);
}

VFlexRaySendBufferManager::~VFlexRaySendBufferManager()
{
    // Undoes the registration made in the constructor, so that the control does not keep a pointer
    // to a destroyed sink.
    QzModules::GetControlCallbacks().GetFlexRayControl().UnregisterChipCfgSink(this);
}

VFlexRaySendBufferSet* VFlexRaySendBufferManager::GetSendBufferList(uint16_t appChannel) const
{
    const auto found = mSets.find(appChannel);
    return found == mSets.end() ? nullptr : found->second.get();
}

VFlexRaySendBufferSet& VFlexRaySendBufferManager::InitSendBufferList(uint16_t appChannel)
{
    if (VFlexRaySendBufferSet* set = GetSendBufferList(appChannel))
        return *set;
    return *mSets.try_emplace(appChannel, std::make_unique<VFlexRaySendBufferSet>(appChannel)).first->second;
}

uint32_t VFlexRaySendBufferManager::Size() const
{
    size_t size = 0;
    for (const auto& [channel, set] : mSets)
        size += set->GetBuffers().size();
    return static_cast<uint32_t>(size);
}

VFlexRaySendBufferCfg* VFlexRaySendBufferManager::Find(const VFlexRayFrameHeader& header) const
{
    return Find(header.mAppChannel, header.mSlotId, header.mBaseCycle, header.mCycleRepetition, header.mChannelMask);
}

VFlexRaySendBufferCfg* VFlexRaySendBufferManager::Find(uint16_t appChannel, int slotId, int baseCycle,
                                                       int cycleRepetition, int channelMask) const
{
    const VFlexRaySendBufferSet* set = GetSendBufferList(appChannel);
    return set ? set->FindByKey(slotId, baseCycle, cycleRepetition, channelMask) : nullptr;
}

VFlexRaySendBufferCfg* VFlexRaySendBufferManager::Find(uint16_t appChannel, int slotId, int baseCycle,
                                                       int cycleRepetition, int channelMask,
                                                       const std::string& nodeName) const
{
    const VFlexRaySendBufferSet* set = GetSendBufferList(appChannel);
    return set ? set->FindWithTxNode(slotId, baseCycle, cycleRepetition, channelMask, nodeName) : nullptr;
}

std::vector<VFlexRaySendBufferCfg*> VFlexRaySendBufferManager::GetEvaluatedBuffers(uint16_t appChannel)
{
    std::vector<VFlexRaySendBufferCfg*> buffers;
    if (VFlexRaySendBufferSet* set = GetSendBufferList(appChannel))
    {
        // Has to run before the buffers are given out, because their simulation flags may date
        // from an earlier state of the setup. The pointers collected below stay owned by the set.
        set->UpdateSimNodeUsage();
        for (const auto& [key, buffer] : set->GetBuffers())
            buffers.push_back(buffer.get());
    }
    return buffers;
}

void VFlexRaySendBufferManager::GetTransmitBuffers(std::vector<VFlexRaySendBufferCfgData>& records)
{
    records.reserve(records.size() + Size());
    for (const auto& [channel, set] : mSets)
    {
        // Copies only the VFlexRaySendBufferCfgData part, with names and callback pointers. Later
        // changes to a buffer do not reach the record.
        for (const VFlexRaySendBufferCfg* buffer : GetEvaluatedBuffers(channel))
            records.push_back(*buffer);
    }
}

void VFlexRaySendBufferManager::ConfigureTransmitBuffers()
{
    std::vector<VFlexRaySendBufferCfgData> records;
    GetTransmitBuffers(records);
    RTFlexRayConfigureTransmitBuffers(&records);
}

void VFlexRaySendBufferManager::OnMeasurementInit()
{
    // Either flag is enough, but without a FlexRay channel not even an empty list is passed on.
    if ((gIsOnlineModeImplementationFlag || gAreTransmitBuffersAvailableOffline) && GetFlexRayChannelCount() != 0)
        ConfigureTransmitBuffers();
}

void VFlexRaySendBufferManager::OnChipFlexRayCfgChange()
{
    const uint16_t configured = GetFlexRayChannelCount();
    const uint16_t maximum = VMBBusSystemMgr::Instance().GetMaximumChannels(kFlexRayBusType);
    // upper_bound() gives the first set past a number: with 2 channels configured and a maximum of
    // 8, the sets of channels 3 to 8 go, and pointers to their buffers become invalid.
    mSets.erase(mSets.upper_bound(configured), mSets.upper_bound(maximum));
    // Channels count from 1. Existing sets are kept and only missing ones are made, so the rebuild
    // below reaches every configured channel.
    for (uint16_t channel = 1; channel <= configured; ++channel)
        InitSendBufferList(channel);
    for (const auto& [channel, set] : mSets)
        set->RebuildFromDatabase();
}

VBool VFlexRaySendBufferManager::WriteObject() const
{
    return VWriteArchive::Run([this](VWriteArchive& archive) { WriteObjectMap(archive, mSets); });
}

void VFlexRaySendBufferManager::Serialize(VReadArchive& archive, int)
{
    // ReadObjectMap() keeps the object that a key already has, so without this an old set would
    // win over the stored one.
    ClearTransmitBufferSets();
    ReadObjectMap<uint16_t>(archive, mSets);
}

void VFlexRaySendBufferManager::SaveCfgData(std::ostream& stream) const
{
    // LoadCfgData() reads the 0 as a reserved value; the count after it limits how many records
    // are read back.
    stream << "0\n" << std::to_string(Size()) << '\n';
    for (const auto& [channel, set] : mSets)
    {
        for (const auto& [key, buffer] : set->GetBuffers())
            buffer->SerializeToStream(stream);
    }
}

void VFlexRaySendBufferManager::LoadCfgData(std::istream& stream)
{
    InitForDeserialization();
    ClearTransmitBufferSets();

    int reserved = 0;
    int count = 0;
    // std::ws skips the line break after the count, so that the first getline() finds the start
    // line of a record.
    for (stream >> reserved >> count >> std::ws; count > 0 && stream.good(); --count)
    {
        std::stringstream record;
        std::string line;
        // The end marker line is taken from the stream but not put into the record, so the next
        // round begins at the following record.
        while (std::getline(stream, line).good() && !line.starts_with(VFlexRaySendBufferCfg::kTextEndMarker))
            record << line << '\n';

        // A record of another version is dropped, but its lines are already consumed and it still
        // uses up one of the count.
        if (auto buffer = VFlexRaySendBufferCfg::CreateFromStream(record))
        {
            VFlexRaySendBufferSet& set = InitSendBufferList(buffer->GetAppChannel());
            // A later record with the same channel and key replaces the earlier one.
            set.AddBuffer(std::move(buffer));
        }
    }
}
