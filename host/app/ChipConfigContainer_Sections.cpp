#include "ANLYZ/FlexRay/ChipConfig/FlexRayChipConfig.h"
#include "ANLYZ/FlexRay/ChipConfig/OldHardwareBlocks.h"
#include "QzFrameworks/BusSystem/BusType.h"
#include "QzFrameworks/Persistence/ChipMultibusConfig.h"
#include "QzFrameworks/Persistence/Persistency.h"
#include "app/ChipConfigContainer.h"

#include <algorithm>

namespace
{
constexpr char kContainerName[] = "VChipMultibusConfig";
constexpr char kSectionName[] = "VFlexRayChipConfig";
constexpr int kObjectVersion = 1;

/// Every section is an object of its own, because the oldest layouts end only where their object does.
class VSection final : public VPersistentBase
{
public:
    explicit VSection(const VFlexRayChipConfig& config) : mConfig(config) {}

    std::string GetObjectHeader() const override { return kSectionName; }
    int GetSerializationVersion() const override { return kObjectVersion; }
    VBool WriteObject() const override { return mConfig.WriteObject(); }
    VBool WriteObject50() const override { return mConfig.WriteObject50(); }
    VBool WriteObject51() const override { return mConfig.WriteObject51(); }
    VBool WriteObject52() const override { return mConfig.WriteObject52(); }
    VBool WriteObject60() const override { return mConfig.WriteObject60(); }
    VBool WriteObject61() const override { return mConfig.WriteObject61(); }
    VBool WriteObject70() const override { return mConfig.WriteObject70(); }
    VBool WriteObject71() const override { return mConfig.WriteObject71(); }
    VBool WriteObject72() const override { return mConfig.WriteObject72(); }

private:
    const VFlexRayChipConfig& mConfig;
};

bool ReadVersion()
{
    int version = 0;
    return VPersistency::ReadEntry(version);
}

bool ReadSection(VFlexRayChipConfig& config)
{
    if (!ReadVersion() || !VPersistency::ReadLine())
        return false;
    const std::string firstLine = VPersistency::GetBuffer();
    VChipMultibusConfig owner;
    return config.SetObject(&owner, firstLine.c_str()) && VPersistency::ReadUntilEndOfObject();
}

bool Fail(const char* what)
{
    PersistencyAssertFail(what);
    return false;
}
} // namespace

bool VChipConfigContainer::WriteSections() const
{
    return VPersistency::WriteObjectHeader(kContainerName, kObjectVersion) &&
           std::ranges::all_of(mConfigs, [](const auto& config) { return VSection(*config).Write(); }) &&
           VPersistency::WriteObjectFooter();
}

bool VChipConfigContainer::ReadSections()
{
    std::string name;
    if (!VPersistency::ReadObjectHeader(&name) || name != kContainerName || !ReadVersion())
        return Fail("the chip configuration is missing");

    // The layouts without trigger names would leave the variables of the last configuration behind.
    VFlexRayChipCfg::DeleteTrigIONamespace();

    decltype(mConfigs) configs;
    const OldHardwareBlocks::VSideFileReading sideFiles;
    while (VPersistency::ReadObjectHeader(&name))
    {
        if (configs.size() == kMaxFlexRayChannels)
            return Fail("there are too many FlexRay channels");
        configs.push_back(MakeConfig(configs.size()));
        if (name != kSectionName || !ReadSection(*configs.back()))
            return Fail("the chip configuration of a channel is damaged");
    }
    if (VPersistency::QObjectContinues() || !VPersistency::ReadUntilEndOfObject())
        return Fail("the chip configuration is damaged");

    mConfigs = std::move(configs);
    UpdateFromDatabases();
    return true;
}
