#pragma once

#include "ANLYZ/FlexRay/DbCache/IFlexRayDbCache.h"
#include "ANLYZ/PERSMSG/FlexRayMessageConditions.h"
#include "QzFrameworks/ConfigEvents/VConfigMessage.h"

#include <vector>

/// The message condition of older releases, and the carrier of the text records of frame and PDU events. The host
/// class does the matching; this one keeps the FlexRay numbers and hands them to its binding.
class VConfigFlexRayMessageEx final : public VFlexRayMessageConditions<VConfigMessage>
{
public:
    static constexpr int sCurrentSerializationVersion = 1;

    VConfigFlexRayMessageEx();
    VConfigFlexRayMessageEx(VPersistency::VPersistentConstructor, int version);
    VConfigFlexRayMessageEx(uint32_t id, uint16_t channel);
    /// Cycle offset and repetition are those that the database cache has for the place.
    VConfigFlexRayMessageEx(uint32_t id, uint16_t channel, int8_t channelMask, uint8_t baseCycle, uint16_t frameState,
                            int32_t nm, int32_t reserved, int32_t sync, int32_t nullFrame, int32_t startup);
    VConfigFlexRayMessageEx(const std::string& name, const VAppChannel& channel);
    VConfigFlexRayMessageEx(const std::string& name, const std::string& nodeName, const VAppChannel& channel);

    int GetSerializationVersion() const override { return sCurrentSerializationVersion; }
    VBool WriteObject() const override;
    bool ReadObject(std::istream& stream) override;
    /// Reads the record that follows the tag sConfFlexRayV6Msg.
    bool ReadObjectEx(std::istream& stream);
    void WriteTextRecord(std::ostream& stream, TextRecordVersion version) const override;
    /// Binds a message that was read: a PDU by its name, a frame by its numbers.
    void PostDeserialization(const std::string& name, bool isPdu);

    bool SetId(uint32_t id) override;
    bool SetName(const std::string& name) override;
    bool SetChannel(uint16_t channel) override;
    std::unique_ptr<VConfigEvent> Clone() const override { return std::make_unique<VConfigFlexRayMessageEx>(*this); }
    bool GetNodeName(std::string& name) const override;
    std::string GetIdString() const override;
    VConfEventType GetConfigEventType() const override { return kFlexRayMessageEx; }

    VConfigEventMetaTypeSet GetMetaTypes() const override;
    VConfigEventMetaTypeVariant Get(VConfigEventMetaType type) const override;
    bool Set(VConfigEventMetaType type, const VConfigEventMetaTypeVariant& value) override;

    bool HasPDU() const { return PackedFrameId::GetSlot(mPackedId) >= kFirstPduId; }
    /// Takes the numbers as they are, whatever the database says. Tells nobody.
    void SetFrameNumbers(uint32_t slot, int32_t baseCycle, int32_t repetition);

    uint16_t GetFlexRayFrameState() const { return mFrameState; }
    bool SetFlexRayFrameState(int32_t frameState, bool notify);
    /// The frame state came from an old text record and still holds the bits of a controller.
    bool ConvertFrameState() const { return mbConvertFrameState; }
    void ConvertFrameState(bool convert) { mbConvertFrameState = convert; }

private:
    static constexpr uint32_t kNoPackedId = PackedFrameId::Make(0, 0, 1);

    template <class Archive, class Self>
    static void SerializeNumbers(Archive& archive, Self& self);

    const VERudIva::IFrameOrPDU* GetDbObject() const { return GetDbMessage().GetDbObject(); }
    bool IsBoundToPdu() const;
    std::string GetStoredName() const;
    void SetPackedId(uint32_t packedId);
    void SetPackedSlot(uint32_t slot);
    /// Takes a frame's numbers; for a PDU and for null, those of no frame.
    void TakeNumbersOf(const VERudIva::IFrameOrPDU* object);
    void TakeSenderOf(const VERudIva::IFrameOrPDU* object);
    void FillIdList();

    uint32_t mPackedId = kNoPackedId;
    uint16_t mFrameState = VNsFlexRay::kAnyFrameState;
    std::vector<int32_t> mSlots; ///< of a frame with several slot assignments
    std::string mNodeName;
    mutable bool mbConvertFrameState = false; ///< the archive writer clears it
};
