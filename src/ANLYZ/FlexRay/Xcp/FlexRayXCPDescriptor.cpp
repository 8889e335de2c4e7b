/*
 * Passes each packet on with the PDU id of its channel; the DAQ time and the frame go unused.
 */
#include "ANLYZ/FlexRay/Xcp/FlexRayXCPDescriptor.h"

#include "ANLYZ/FlexRay/Xcp/FlexRayXCPExtractor.h"
#include "ANLYZ/FlexRay/Xcp/XcpOnFlx.h"

void VFlexRayXCPDescriptor::Decode(int64_t, std::span<const uint8_t> packet, const VIFrReceiveMsg&)
{
    IFrXCPPduSink* sink = VFlexRayXCPExtractor::Instance().GetStreamer();
    if (sink && mChannel)
        sink->Dispatch(packet, mChannel->GetPduId());
}
