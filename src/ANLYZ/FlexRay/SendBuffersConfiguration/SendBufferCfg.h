/*
 * Wraps the plain settings record of a send buffer in access functions, flag handling and
 * persistence. The on/off properties are bits of one flag word, reached through HasFlag() and
 * SetFlag(), except for the leading coldstart, which is a field of its own. Slot, cycles and
 * channel mask together give the key under which a set files the buffer. Senders are entered by
 * name; the set later turns their node states into flags, one of which IsAllowed() combines with
 * the enable flag.
 */
#pragma once

#include "ANLYZ/FlexRay/FlexRaySlotKey.h"
#include "ANLYZ/FlexRay/SendBuffersConfiguration/SendBufferCfgData.h"
#include "QzFrameworks/Persistence/Persistency.h"
#include "QzFrameworks/SendBuffers/IFlexRaySendBufferCfg.h"

#include <iosfwd>
#include <memory>

/// One send buffer. Values are stored as they come, without range checks.
class VFlexRaySendBufferCfg : public VPersistentBase,
                              public KviNet::IFlexRaySendBufferCfg,
                              public VFlexRaySendBufferCfgData
{
public:
    static constexpr int sCurrentSerializationVersion = 1;
    // The manager's loader ends a record at a line that starts with this text, so a carriage
    // return after it does no harm.
    static constexpr std::string_view kTextEndMarker = "END_OF_FR_BUFFER_CFG";

    VFlexRaySendBufferCfg() = default;
    VFlexRaySendBufferCfg(uint16_t appChannel, int slotId, int baseCycle, int cycleRepetition, int channelMask)
        : VFlexRaySendBufferCfgData(appChannel, slotId, baseCycle, cycleRepetition, channelMask)
    {
    }
    // Takes over the whole record, with sender names and callback pointers, so both objects then
    // report to the same callbacks.
    explicit VFlexRaySendBufferCfg(const VFlexRaySendBufferCfgData& record) : VFlexRaySendBufferCfgData(record) {}
    VFlexRaySendBufferCfg(VPersistency::VPersistentConstructor, int version);

    /// Null when there is no memory for it.
    static std::unique_ptr<VFlexRaySendBufferCfg> CreateLocalCopy(const VFlexRaySendBufferCfgData& record);

    int GetSerializationVersion() const override { return sCurrentSerializationVersion; }
    VBool WriteObject() const override;
    /// The buffer's four lines of the "V1" text block.
    void SerializeToStream(std::ostream& stream) const;
    /// Null for a record of another version.
    static std::unique_ptr<VFlexRaySendBufferCfg> CreateFromStream(std::istream& stream);

    // Gives 1 or 0, not the value of the bit: with flags 0x0022 this getter and GetTimeTriggered()
    // give 1, and GetSync() gives 0.
    int GetEnable() const override { return HasFlag(kSendBufferEnable); }
    int GetSlotId() const override { return mSlotId; }
    int GetBaseCycle() const override { return mBaseCycle; }
    int GetCycleRepetition() const override { return mCycleRepetition; }
    int GetChannelMask() const override { return mChannelMask; }
    uint16_t GetAppChannel() const override { return mAppChannel; }
    int GetPayloadLength() const override { return mPayloadLength; }
    int GetStartup() const override { return HasFlag(kSendBufferStartup); }
    int GetSync() const override { return HasFlag(kSendBufferSync); }
    int GetTimeTriggered() const override { return HasFlag(kSendBufferTimeTriggered); }
    int GetPP() const override { return HasFlag(kSendBufferPP); }
    // The stored bit has the opposite sense, so a buffer with flags 0 counts as used for PDUs.
    int GetUsedForPDU() const override { return !HasFlag(kSendBufferNotForPDU); }
    int GetEnabledBySimNode() const override { return HasFlag(kSendBufferEnabledBySimNode); }
    // Returned as it was stored, so it can be a number other than 0 or 1.
    int GetLeadingColdStart() const override { return mLeadingColdStart; }
    void SetEnable(int value) override { SetFlag(kSendBufferEnable, value); }
    void SetStartup(int value) override { SetFlag(kSendBufferStartup, value); }
    void SetSync(int value) override { SetFlag(kSendBufferSync, value); }
    void SetLeadingColdStart(int value) override { mLeadingColdStart = value; }
    void SetPP(int value) override { SetFlag(kSendBufferPP, value); }
    void SetTimeTriggered(int value) override { SetFlag(kSendBufferTimeTriggered, value); }
    void SetUsedForPDU(int value) override { SetFlag(kSendBufferNotForPDU, !value); }

    FlexRaySlotKey GetKey() const { return FlexRaySlotKey(mSlotId, mBaseCycle, mCycleRepetition, mChannelMask); }
    uint32_t GetFlags() const { return mFlags; }
    // Replaces the whole word, including the simulation flags, without the sender checks of
    // SetUsedBySimNode() and SetEnabledBySimNode().
    void SetFlags(uint32_t flags) { mFlags = flags; }
    // Does not move a buffer that is already in a set: it stays filed under the key that
    // AddBuffer() took from the old mask.
    void SetChannelMask(int mask) { mChannelMask = mask; }
    void SetPayloadLength(int words) { mPayloadLength = words; }
    const std::string& GetName() const { return mName; }
    void SetName(const std::string& name) { mName = name; }
    const std::string& GetDatabaseName() const { return mDatabaseName; }
    void SetDatabaseName(const std::string& name) { mDatabaseName = name; }

    const std::set<std::string>& GetTxNodeSet() const { return mTxNodes; }
    void AddTxNode(const std::string& name);
    // Keeps mLastTxNode, so the simulation flags can still be cleared afterwards.
    void ClearTxNodeSet() { mTxNodes.clear(); }

    int GetFromDB() const { return HasFlag(kSendBufferFromDB); }
    void SetFromDB(int value) { SetFlag(kSendBufferFromDB, value); }
    int GetFromRTK() const { return HasFlag(kSendBufferFromRTK); }
    void SetFromRTK(int value) { SetFlag(kSendBufferFromRTK, value); }
    int GetUsedByMizu() const { return HasFlag(kSendBufferUsedByMizu); }
    void SetUsedByMizu(int value) { SetFlag(kSendBufferUsedByMizu, value); }
    virtual int GetUsedBySimNode() const { return HasFlag(kSendBufferUsedBySimNode); }
    /// Changes nothing in a buffer that has never had a sender.
    void SetUsedBySimNode(int value);
    /// Cannot clear the flag of a buffer that has never had a sender.
    void SetEnabledBySimNode(int value);
    /// The buffer is enabled, and so is one of its senders.
    int IsAllowed() const { return GetEnable() && GetEnabledBySimNode(); }

    /// Appends the callback, which stays the caller's. Null is ignored.
    void SetQovCallback(QovOnFlexRayTxBuffer* callback);
    // Gives the list itself, not a copy, so changes made through the pointer show in the next
    // InvokeTxBufferCallbacks(). Never null.
    std::vector<QovOnFlexRayTxBuffer*>* GetQovCallbacks() { return &mCallbacks; }
    void InvokeTxBufferCallbacks() const;
    void InvokeTxBufferFinished() const;

private:
    bool HasFlag(uint32_t flag) const { return (mFlags & flag) != 0; }
    // An int other than 0 arrives here as true. Setting 0x0008 in 0x0002 gives 0x000A, and
    // clearing it gives 0x0002 again; the other bits stay.
    void SetFlag(uint32_t flag, bool set) { mFlags = set ? mFlags | flag : mFlags & ~flag; }
};
