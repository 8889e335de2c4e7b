#pragma once

#include "ANLYZ/FlexRay/ConfigEvent/FlexRayConfigDBObject.h"
#include "QzFrameworks/BusSystem/FlexRayConstants.h"

#include <vector>

/// Where a frame lies on the bus.
struct TFrameNumbers
{
    int32_t mSlot = 1;
    int32_t mBaseCycle = 0;
    int32_t mRepetition = 1;
    int32_t mChannelMask = kChannelMaskA;

    bool operator==(const TFrameNumbers&) const = default;
};

/// The database binding of a frame event. It follows its frame by the numbers; while it is unresolved, they are its
/// name.
class VFlexRayConfigDBFrame final : public VFlexRayConfigDBObject
{
public:
    VFlexRayConfigDBFrame() = default;
    VFlexRayConfigDBFrame(const VFlexRayConfigDBFrame& other);

    // The initialisers tell nobody. Those with a result tell whether a frame was found.
    /// Mask 3 is not looked up; "either side" looks on side A and becomes the mask of the frame found.
    void InitByNumbers(const TFrameNumbers& numbers, uint16_t channel);
    bool InitByNumbersAndNames(const TFrameNumbers& numbers, const std::string& dbNetworkName,
                               const std::string& networkName);
    bool InitByNames(const std::string& frameName, const std::string& nodeName, const std::string& dbNetworkName,
                     const std::string& networkName);
    bool InitByDbObject(const VERudIva::IFrameOrPDU* frame, uint16_t channel);
    /// Looks the stored numbers up, whatever the mask.
    void BindFrameOfNumbers();

    // Each setter looks the frame up again, tells the client and returns whether there is one.
    bool SetBaseCycle(int32_t baseCycle) { return SetNumber(mNumbers.mBaseCycle, baseCycle); }
    bool SetCycleRepetition(int32_t repetition) { return SetNumber(mNumbers.mRepetition, repetition); }
    bool SetChannelMask(int32_t mask) { return SetNumber(mNumbers.mChannelMask, mask); }
    bool SetId(int32_t slot);
    bool SetChannel(uint16_t channel);
    bool SetName(const std::string& qualifiedName, const std::string& nodeName);

    uint32_t GetId() const override { return mNumbers.mSlot; }
    const TFrameNumbers& GetNumbers() const { return mNumbers; }
    /// The slots of all the frame's slot assignments.
    std::vector<int32_t> GetSlotList() const;
    /// The frames of the oldest FIBEX-plus layout are shown by their numbers.
    bool HasNamedFrame() const;
    /// Whether the user hears of a frame that is gone.
    void EnableWarnings(bool enable) { mbWarningsEnabled = enable; }

private:
    std::string GetDisplayText() const override;
    bool ResolveAgain() override { return ResolveByNumbers(mNumbers.mChannelMask); }
    void OnObjectLost() override;
    std::string GetNumbersText() const;

    bool ResolveByNumbers(int32_t channelMask);
    bool ResolveByNames(const std::string& frameName, const std::string& nodeName, const std::string& dbNetworkName);
    void TakeNumbersOfFrame();
    void ResetToNumbers();
    bool SetNumber(int32_t& number, int32_t value);
    bool Reresolve(VReason reason);

    TFrameNumbers mNumbers{.mChannelMask = kChannelMaskAB};
    bool mbWarningsEnabled = true;
};
