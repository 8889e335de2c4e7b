#pragma once

#include "QzFrameworks/ConfigEvents/VConfigEvent.h"
#include "QzGUIFrameworks/Setup/ConfigurationRoot.h"

#include <map>

/// This host holds its filter blocks in memory only.
class VFilterBlockConfiguration : public VConfigurationRoot
{
public:
    int GetSerializationVersion() const override { return 1; }
    VBool WriteObject() const override { return kFalse; }
};

struct TChannelFilterData
{
    enum Mode : int32_t
    {
        kStop = 0,
        kPass = 1,
    };

    /// The entry of a channel that the filter stops or passes.
    static constexpr uint32_t kSelected = 0;

    struct TBus
    {
        uint32_t mChannelCount = 0;
        /// From channel 1 on. The list may be longer or shorter than the count.
        std::vector<uint32_t> mEntries;
    };

    Mode mMode = kStop;
    std::map<VBusType, TBus> mBuses;
};

/// Stops or passes whole channels.
class VChannelFilterConfiguration final : public VFilterBlockConfiguration
{
public:
    explicit VChannelFilterConfiguration(TChannelFilterData data) : mData(std::move(data)) {}

    const TChannelFilterData& GetFilterData() const { return mData; }

private:
    TChannelFilterData mData;
};

/// Stops or passes what its configuration events select.
class VMessageFilterConfiguration final : public VFilterBlockConfiguration, public VConfEventOwnerInterface
{
public:
    std::string GetOwnerName() const override { return "Message filter"; }

    bool IsPassMode() const { return mbPass; }
    void SetPassMode(bool pass) { mbPass = pass; }
    const std::vector<std::unique_ptr<VConfigEvent>>& GetEvents() const { return mEvents; }
    void AddEvent(std::unique_ptr<VConfigEvent> event) { mEvents.push_back(std::move(event)); }

private:
    bool mbPass = false;
    std::vector<std::unique_ptr<VConfigEvent>> mEvents;
};
