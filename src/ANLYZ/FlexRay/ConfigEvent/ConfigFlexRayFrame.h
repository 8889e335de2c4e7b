#pragma once

#include "ANLYZ/FlexRay/ConfigEvent/ConfigFlexRayBusObject.h"
#include "ANLYZ/FlexRay/ConfigEvent/FlexRayConfigDBFrame.h"
#include "ANLYZ/FlexRay/ConfigEvent/FrameConditions.h"
#include "QzFrameworks/Persistence/Persistency.h"

class VFrReceiveMsgBase;

/// Selects frames by slot, cycles, side, direction and header flags, and is bound to the database frame there.
class VConfigFlexRayFrame final : public VConfigFlexRayBusObject
{
public:
    static constexpr int sCurrentSerializationVersion = 2;

    VConfigFlexRayFrame();
    VConfigFlexRayFrame(VPersistency::VPersistentConstructor, int version);

    // A slot, base cycle or repetition that is not valid leaves the present one in place.
    bool Init(uint32_t slot, uint16_t channel);
    bool Init(int32_t slot, int32_t baseCycle, int32_t repetition, int32_t channelMask, uint16_t channel);
    /// Whether the database has the frame.
    bool Init(int32_t slot, int32_t baseCycle, int32_t repetition, int32_t channelMask,
              const std::string& dbNetworkName, const std::string& networkName);
    bool Init(const std::string& frameName, const std::string& nodeName, const std::string& dbNetworkName,
              const std::string& networkName);
    /// Selects the frames that are like this one.
    bool Init(const VFrReceiveMsgBase* event);

    int GetSerializationVersion() const override { return sCurrentSerializationVersion; }
    VBool WriteObject() const override;
    void WriteTextRecord(std::ostream& stream, TextRecordVersion version) const override;

    /// Looks at neither the reserved bit nor the frame state.
    bool IsEventConfigured(const VGeneralEvent& event, bool forFilter) const override;
    /// Looks at both, but not at the slot list.
    VIdRelation GetIdRelation(const VGeneralEvent* event) const override;
    std::unique_ptr<VConfigEvent> Clone() const override;
    std::unique_ptr<VGeneralEvent> CreateVGeneralEvent() const override;

    std::string GetName() const override { return mBinding.GetDbObject() ? mBinding.GetName() : GetIdString(); }
    bool GetNodeName(std::string& name) const override;
    std::string GetType() const override { return "FlexRay Frame"; }
    std::string GetIdString() const override;
    void EnableDbResolutionWarnings(bool enable) override { mBinding.EnableWarnings(enable); }

    VConfigEventMetaTypeSet GetMetaTypes() const override;
    VConfigEventMetaTypeValues GetMetaTypeValues(VConfigEventMetaType type) const override;
    bool IsMetaTypeWriteable(VConfigEventMetaType type) const override;
    VConfigEventMetaTypeVariant Get(VConfigEventMetaType type) const override;
    bool Set(VConfigEventMetaType type, const VConfigEventMetaTypeVariant& value) override;

    VConfEventType GetConfigEventType() const override { return kFlexRayFrame; }
    bool Compare(const VConfigEvent& other) const override;
    bool operator==(const VConfigFlexRayFrame& other) const;
    const VFlexRayConfigDBFrame& GetDbMessage() const override { return mBinding; }
    void OnNOChanged(VNotifiableObject& object, VNotifiableObject::VReason reason) override;

    int32_t GetSlotID() const { return mNumbers.mSlot; }
    int32_t GetBaseCycle() const { return mNumbers.mBaseCycle; }
    int32_t GetCycleRepetition() const { return mNumbers.mRepetition; }
    int32_t GetChannelMask() const { return mNumbers.mChannelMask; }
    int32_t GetReserved() const { return mConditions.mReserved; }
    int32_t GetNM() const { return mConditions.mNM; }
    int32_t GetNullFrame() const { return mConditions.mNullFrame; }
    int32_t GetSync() const { return mConditions.mSync; }
    int32_t GetStartup() const { return mConditions.mStartup; }
    /// A mask of frame-state classes.
    int32_t GetFrameState() const { return mFrameState; }
    /// The further slots of the database frame, which are selected too.
    void GetSlots(std::vector<int32_t>& slots) const { slots = mSlots; }
    bool IsSingleSlot() const { return mbSingleSlot; }

    // The result of these three is whether the database has the frame; a valid slot or channel is taken anyway.
    bool SetId(uint32_t slot) override;
    bool SetName(const std::string& name) override { return mBinding.SetName(name, {}); }
    bool SetChannel(uint16_t channel) override { return mBinding.SetChannel(channel); }

    /// The base cycle is reduced to the repetition.
    bool SetBaseCycle(int32_t baseCycle);
    bool SetCycleRepetition(int32_t repetition);
    bool SetChannelMask(int32_t mask);
    void SetSingleSlot(bool singleSlot);
    bool SetReserved(int32_t condition, bool notify) { return Store(mConditions.mReserved, condition, notify); }
    bool SetNM(int32_t condition, bool notify) { return Store(mConditions.mNM, condition, notify); }
    bool SetNullFrame(int32_t condition, bool notify) { return Store(mConditions.mNullFrame, condition, notify); }
    bool SetSync(int32_t condition, bool notify) { return Store(mConditions.mSync, condition, notify); }
    bool SetStartup(int32_t condition, bool notify) { return Store(mConditions.mStartup, condition, notify); }
    bool SetFrameState(int32_t classes, bool notify) { return Store(mFrameState, classes, notify); }

    /// The frame state came from an old text record and still holds the bits of a controller.
    bool ConvertFrameState() const { return mbConvertFrameState; }
    void ConvertFrameState(bool convert) { mbConvertFrameState = convert; }

    static bool CompareFlag(int32_t condition, bool flag) { return VNsFlexRay::MeetsCondition(condition, flag); }

private:
    VConfigFlexRayFrame(const VConfigFlexRayFrame& other);

    template <class Archive, class Self>
    static void SerializeNumbers(Archive& archive, Self& self);

    TFrameNumbers KeepValid(int32_t slot, int32_t baseCycle, int32_t repetition, int32_t channelMask) const;
    /// The tests of kind, cycle, side and direction.
    bool OccursIn(const VIFrReceiveMsg& record) const;
    bool Store(int32_t& field, int32_t value, bool notify);
    void RetrieveFrameData();

    VFlexRayConfigDBFrame mBinding;
    std::vector<int32_t> mSlots;
    TFrameNumbers mNumbers; ///< a copy of the binding's, through which every change goes
    VNsFlexRay::TFrameConditions mConditions{.mNullFrame = 0};
    int32_t mFrameState = VNsFlexRay::kAnyFrameState;
    mutable bool mbConvertFrameState = false; ///< the archive writer clears it
    bool mbSingleSlot = false;
};
