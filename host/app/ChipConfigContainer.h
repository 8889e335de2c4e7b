#pragma once

#include "QzFrameworks/Database/LorvoEvents.h"
#include "QzFrameworks/Modules/ChipConfigContainer.h"

#include <memory>
#include <vector>

class VFlexRayChipConfig;

/// Owns the chip configuration of every FlexRay channel. The module finds it through the control callbacks for as
/// long as it lives. The configurations follow every change of the databases.
class VChipConfigContainer final : public IFlexRayChipConfigContainer
{
public:
    VChipConfigContainer();
    ~VChipConfigContainer() override;
    VChipConfigContainer(const VChipConfigContainer&) = delete;
    VChipConfigContainer& operator=(const VChipConfigContainer&) = delete;

    /// The channels that stay keep their configurations. Nobody is told.
    void Resize(uint16_t channelCount);
    /// Tells the module that a configuration has changed.
    void NotifyChange();

    /// Runs the checks of every active channel, which may change its set-up for the coming measurement.
    void CheckBeforeMeasurement();
    void UndoAfterMeasurement();

    /// Writes one object with a section for each channel to the current VPersistencyWriter, in its file version.
    bool WriteSections() const;
    /// Reads that object from the current VPersistencyReader and then the databases' values; after a failure the
    /// container is as it was. Nobody is told: the caller makes GetChipConfigCount() the application's channel count.
    bool ReadSections();

    uint16_t GetChipConfigCount() const override { return static_cast<uint16_t>(mConfigs.size()); }
    VFlexRayChipCfg* GetChipConfig(uint16_t appChannel) override;
    VFlexRayProtocolParameterSet* GetProtocolParameterSet(uint16_t appChannel) override;
    bool UseDbSettings(uint16_t appChannel) const override;
    VNsFlexRay::VFrHwType GetHwType(uint16_t appChannel) const override;
    int32_t GetStaticSlotCount(uint16_t appChannel) const override;
    bool GetDispatchPDU(uint16_t appChannel) const override;
    void GetScriptConfiguration(uint16_t appChannel, mizuFlexRayConfiguration& configuration) const override;
    void GetControllerConfig(uint16_t appChannel, ControllerConfigRecord& record) const override;
    void ReinitializeChannel(uint16_t appChannel) override;

private:
    /// Calls a member when the databases have changed.
    class VDatabaseSink final : VLorvoChangedEvent
    {
    public:
        using THandler = void (VChipConfigContainer::*)();

        VDatabaseSink(VChipConfigContainer& container, THandler handler, uint32_t changeId)
            : mContainer(container), mHandler(handler), mRegistration(this, changeId)
        {
        }

    private:
        void OnLorvoChanged() override { (mContainer.*mHandler)(); }

        VChipConfigContainer& mContainer;
        THandler mHandler;
        VLorvoRegistratorHelper mRegistration;
    };

    void UpdateFromDatabases();
    static std::unique_ptr<VFlexRayChipConfig> MakeConfig(size_t clusterNo);
    VFlexRayChipConfig* Find(uint16_t appChannel) const;

    std::vector<std::unique_ptr<VFlexRayChipConfig>> mConfigs;
    VDatabaseSink mUpdater{*this, &VChipConfigContainer::UpdateFromDatabases, LorvoChangeId::kChipConfiguration};
    VDatabaseSink mNotifier{*this, &VChipConfigContainer::NotifyChange, LorvoChangeId::kChipConfigurationSinks};
};
