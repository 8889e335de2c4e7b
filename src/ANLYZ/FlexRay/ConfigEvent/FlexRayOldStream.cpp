#include "ANLYZ/FlexRay/ConfigEvent/FlexRayOldStream.h"

#include "ANLYZ/FlexRay/ConfigEvent/ConfigFlexRayFrame.h"
#include "ANLYZ/FlexRay/ConfigEvent/ConfigFlexRayPDU.h"
#include "ANLYZ/FlexRay/Conversion/FrameStateMapper.h"
#include "ANLYZ/PERSMSG/ConfigFlexRayMessageEx.h"

namespace
{

/// Writes nothing for a file version that has no text records.
void FlexRayOldStreamVersionWriter(const VConfigFlexRayMessageEx& message, std::ostream& stream,
                                   TextRecordVersion version)
{
    using enum TextRecordVersion;
    for (const TextRecordVersion known : {k50, k51, k52, k60, k61, k70, k71})
        if (version == known)
            message.WriteTextRecord(stream, version);
}

void WriteFrame(const VConfigFlexRayFrame& frame, std::ostream& stream, TextRecordVersion version)
{
    VConfigFlexRayMessageEx message(frame.GetSlotID(), frame.GetChannel(), static_cast<int8_t>(frame.GetChannelMask()),
                                    static_cast<uint8_t>(frame.GetBaseCycle()),
                                    static_cast<uint16_t>(frame.GetFrameState()), frame.GetNM(), frame.GetReserved(),
                                    frame.GetSync(), frame.GetNullFrame(), frame.GetStartup());
    message.SetFrameNumbers(frame.GetSlotID(), frame.GetBaseCycle(), frame.GetCycleRepetition());
    // The newest record holds the classes themselves.
    if (version < TextRecordVersion::k71)
        message.SetFlexRayFrameState(VFrameStateMapper::Instance().GetHardwareFrameState(&frame), false);
    message.SetDir(frame.GetDirFlags());
    FlexRayOldStreamVersionWriter(message, stream, version);
}

void WritePdu(const VConfigFlexRayPDU& pdu, std::ostream& stream, TextRecordVersion version)
{
    std::string nodeName;
    pdu.GetNodeName(nodeName);
    VConfigFlexRayMessageEx byName(pdu.GetName(), nodeName, pdu.GetAppChannel());
    // The name may lead elsewhere, above all to a frame that is named after its PDU.
    VConfigFlexRayMessageEx byId(pdu.GetPDUID(), pdu.GetChannel());
    VConfigFlexRayMessageEx& message =
        byName.GetDbMessage().GetDbObject() == pdu.GetDbMessage().GetDbObject() ? byName : byId;
    message.SetDir(pdu.GetDirFlags());
    FlexRayOldStreamVersionWriter(message, stream, version);
}

std::unique_ptr<VConfigEvent> MakeFrame(const VConfigFlexRayMessageEx& message)
{
    auto frame = std::make_unique<VConfigFlexRayFrame>();
    frame->Init(static_cast<int32_t>(message.GetId()), message.GetCycleOffset(), message.GetCycleRep(),
                message.GetChannelMask(), message.GetChannel());
    frame->SetReserved(message.GetReserved(), false);
    frame->SetSync(message.GetSync(), false);
    frame->SetNM(message.GetNM(), false);
    frame->SetStartup(message.GetStartup(), false);
    frame->SetNullFrame(message.GetNullFrame(), false);
    frame->SetDirFlags(message.GetDirFlags(), false);
    frame->SetFrameState(message.GetFlexRayFrameState(), false);
    frame->ConvertFrameState(message.ConvertFrameState());
    return frame;
}

std::unique_ptr<VConfigEvent> MakePdu(const VConfigFlexRayMessageEx& message)
{
    auto pdu = std::make_unique<VConfigFlexRayPDU>();
    pdu->InitOldSerializedObject(message.GetId(), message.GetChannel(), message.GetDir());
    return pdu;
}

} // namespace

void FlexRayOldStreamWriter(const VConfigEvent& event, std::ostream& stream, TextRecordVersion version)
{
    if (event.GetConfigEventType() == VConfigEvent::kFlexRayFrame)
        WriteFrame(static_cast<const VConfigFlexRayFrame&>(event), stream, version);
    else if (event.GetConfigEventType() == VConfigEvent::kFlexRayPDU)
        WritePdu(static_cast<const VConfigFlexRayPDU&>(event), stream, version);
}

std::unique_ptr<VConfigEvent> FlexRayOldStreamReader(std::istream& stream, VConfEventOwnerInterface* owner,
                                                     bool isV6Record)
{
    VConfigFlexRayMessageEx message;
    if (!(isV6Record ? message.ReadObjectEx(stream) : message.ReadObject(stream)))
        return nullptr;

    // An unresolved PDU is written without an identifier. As a frame event it would select slot 1.
    const bool isPdu = !isV6Record && (message.HasPDU() || message.GetId() == 0);
    std::unique_ptr<VConfigEvent> event = isPdu ? MakePdu(message) : MakeFrame(message);
    event->SetOwner(owner);
    return event;
}
