/*
 * Creates the TP2 observer node if the configuration needs one, and runs the host's observer for
 * it. At the start of a measurement the node points the shared sink at its successor, creates the
 * observer and tells it the connections and cycle lengths. After that, frames on the collected
 * channels are copied into mFrameInfo and handed over, either whole or PDU by PDU, with a cookie
 * through which the sink finds the frame again. What is not taken goes on to the next node.
 */
#include "ANLYZ/FlexRay/TP2/FlexRayTP2Observer.h"

#include "ANLYZ/FlexRay/DbCache/IFlexRayDbCache.h"
#include "ANLYZ/FlexRay/Events/FrReceiveMsg.h"
#include "ANLYZ/FlexRay/ProtocolParameters/ChannelParameters.h"
#include "ANLYZ/FlexRay/TP2/FlexRayTP2EventSink.h"
#include "ANLYZ/FlexRay/TP2/FlexRayTP2ParamsIterator.h"
#include "QzFrameworks/Modules/DiagCallbacks.h"
#include "QzFrameworks/PDU/PDUDescription.h"
#include "QzUtils/Numbers.h"

#include <algorithm>

namespace
{
struct FlexRayTP2UsedByDiagDescription final : IFlexRayTP2ParamsIterator
{
    bool OnDescription(const TDiagDescription&) override
    {
        // One description is enough for the answer, so the walk ends here.
        mbFound = true;
        return false;
    }

    bool mbFound = false;
};

class FlexRayTP2ChannelsFinder final : public IFlexRayTP2ParamsIterator
{
public:
    explicit FlexRayTP2ChannelsFinder(std::set<uint8_t>& channels) : mChannels(channels) {}

    bool OnDescription(const TDiagDescription& description) override
    {
        // Narrowed to eight bits just as OnFrame narrows the channel of a frame, so that the two
        // compare alike.
        mChannels.insert(static_cast<uint8_t>(description.mAppChannel));
        return true;
    }

private:
    std::set<uint8_t>& mChannels;
};

bool IsTP2InUse()
{
    const QzModules::VDiagCallbacks& diagnostics = QzModules::GetDiagCallbacks();
    if (!diagnostics.IsTP2Served())
        return false;

    // Either source suffices: a usable description on any channel, or a parameter set that has no
    // description.
    FlexRayTP2UsedByDiagDescription used;
    WalkDiagDescriptions(kAnyAppChannel, used);
    return used.mbFound || !diagnostics.GetTP2ParameterSets().empty();
}

bool CanCarryTPData(const VFrReceiveMsgBase& frame)
{
    return frame.IsFrFrame() && frame.GetDataValidFlag() &&
           !frame.GetMsg().HasFlag(kFrNoFrame | kFrNullFrame | kFrError);
}
} // namespace

std::unique_ptr<VRNTransferbox> CreateFlexRayTP2Observer(int32_t nodeId)
{
    QzAssertInitializedFlexRayDll();
    return IsTP2InUse() ? std::make_unique<VRNTFlexRayTP2Observer>(nodeId) : nullptr;
}

VRNTFlexRayTP2Observer::~VRNTFlexRayTP2Observer()
{
    // The sink is shared, so its target is cleared below only if it is still this node's
    // successor. A node that was initialised later keeps its own target when this one is
    // destroyed.
    ReleaseObserver();
    // The successor goes with the chain, and the observer of another chain may still call the sink.
    if (FlexRayTP2EventSink& sink = FlexRayTP2EventSink::Instance(); sink.GetTarget() == GetSuccessor())
        sink.SetTarget(nullptr);
}

void VRNTFlexRayTP2Observer::RegisterInBypassMatrix()
{
    for (const VEventType type :
         {kFlexRayFrameEvent, kFlexRayTPMessageEvent, kFlexRayTPAtomEvent, kFlexRayTPOtherEvent})
        VRNTransferbox::RegisterInBypassMatrix(type);
}

void VRNTFlexRayTP2Observer::DoInitMeasurement()
{
    // A start that was called off has not ended its measurement.
    ReleaseObserver();

    FlexRayTP2EventSink& sink = FlexRayTP2EventSink::Instance();
    // Set before the observer is created and initialised, so that the sink already has its target
    // when the first event comes.
    sink.SetTarget(GetSuccessor());
    if (FlexRayTP2Obs::IAccess* access = GetFlexRayTP2ObsAccess())
        mObserver = access->CreateObserver(sink, 0);
    if (!mObserver)
        return;

    mObserver->Initialize();
    // Without TP2 service the observer exists but is given no connections, and no channels are
    // added for it.
    if (QzModules::GetDiagCallbacks().IsTP2Served())
        ConfigureObserver();
}

void VRNTFlexRayTP2Observer::ConfigureObserver()
{
    FlexRayTP2ChannelsFinder finder(mChannels);
    WalkDiagDescriptions(kAnyAppChannel, finder);

    for (const FlexRayTP2Obs::TParameterSet& connection : QzModules::GetDiagCallbacks().GetTP2ParameterSets())
    {
        mObserver->AddConnection(connection, connection.mAppChannel, true, true);
        mChannels.insert(connection.mAppChannel);
    }

    // Covers the channels of both sources, the descriptions and the parameter sets. A channel
    // without known parameters is passed over but stays in the set, so its frames are still fed.
    for (const uint8_t channel : mChannels)
    {
        if (const auto parameters = FindChannelParameters(channel))
        {
            // Microticks per cycle times the length of a microtick: 200000 ticks of 0.025 µs make
            // a cycle of 5000 µs.
            const double microseconds =
                parameters->Get<ParamId::pMicroPerCycle>() * parameters->Get<ParamId::pdMicrotick>();
            mObserver->SetCycleLength(DoubleToInteger<int64_t>(microseconds), channel);
        }
    }
}

void VRNTFlexRayTP2Observer::EndMeasurement()
{
    VRNTransferbox::EndMeasurement();
    ReleaseObserver();
}

void VRNTFlexRayTP2Observer::ReleaseObserver()
{
    if (FlexRayTP2Obs::IAccess* access = GetFlexRayTP2ObsAccess(); access && mObserver)
        access->ReleaseObserver(mObserver);
    // Cleared in every case, so that the start, the end and the destructor can each call this
    // without releasing twice. From here on OnFrame lets all frames pass.
    mObserver = nullptr;
}

void VRNTFlexRayTP2Observer::MainDispatcher(VGeneralEvent* event)
{
    if (!event->FRObserverAction(this))
        DispatchNext(event);
}

bool VRNTFlexRayTP2Observer::OnFrame(VFrReceiveMsgBase& frame)
{
    if (!mObserver || !mChannels.contains(static_cast<uint8_t>(frame.GetAppChannel().mChannel)) ||
        !CanCarryTPData(frame))
        return false;

    // Cycle and channel mask belong to the frame as a whole and are set here for both ways of
    // feeding; the two methods below fill in the rest.
    mFrameInfo.mCycle = frame.GetMsg().mCycle;
    mFrameInfo.mChannelMask = frame.GetChannelMask();
    // With the extended cache the PDUs come as events of their own.
    return GetFlexRayDbCacheInstance().IsGeneric() && frame.HasPDUDescription() ? FeedPdus(frame) : FeedFrame(frame);
}

bool VRNTFlexRayTP2Observer::FeedFrame(VFrReceiveMsgBase& frame)
{
    const std::span<const uint8_t> data = frame.GetMsg().GetHeldData();
    mFrameInfo.mTimeNS = frame.GetMsgTimeNS();
    mFrameInfo.mId = frame.GetMessageID();
    mFrameInfo.mFlags = frame.GetFlags();
    mFrameInfo.mAppChannel = static_cast<uint8_t>(frame.GetAppChannel().mChannel);
    mFrameInfo.mDirection = frame.GetDir();
    mFrameInfo.mData.assign(data.begin(), data.end());

    // The cookie lives on the stack and points to the caller's frame, so it is good only until
    // ProcessFrame returns.
    FlexRayTP2FrameCookie cookie{&frame};
    return mObserver->ProcessFrame(mFrameInfo, cookie);
}

bool VRNTFlexRayTP2Observer::FeedPdus(VFrReceiveMsgBase& frame)
{
    // One cookie serves all PDUs of the frame, so that the sink's mark for a forwarded frame holds
    // across the loop.
    FlexRayTP2FrameCookie cookie{&frame};
    bool taken = false;
    // The description is fetched anew each time: the nodes behind this one may have asked for that of another event.
    for (uint32_t index = 0; index < frame.GetPDUDescription().GetSize(); ++index)
    {
        const VPDUDescriptionEntry& pdu = frame.GetPDUDescription().GetEntries()[index];
        if (!pdu.IsValid() || !pdu.IsUpdated())
            continue;

        // The cast keeps the low eight bits of the count, and the minimum then holds the copy to
        // the largest payload of a frame.
        const size_t length = std::min<size_t>(static_cast<uint8_t>(pdu.GetByteCount()), VIFrReceiveMsg::kMaxPayload);
        mFrameInfo.mTimeNS = pdu.GetTimeNS();
        mFrameInfo.mId = pdu.GetId();
        // The id is that of the PDU, not of the frame, and the added flag tells the observer so.
        mFrameInfo.mFlags = frame.GetFlags() | kFrPDU;
        mFrameInfo.mAppChannel = static_cast<uint8_t>(pdu.GetAppChannel());
        mFrameInfo.mDirection = pdu.GetDirection();
        mFrameInfo.mData.assign(pdu.GetPDUData(), pdu.GetPDUData() + length);

        cookie.mPduIndex = index;
        // The operator does not short-circuit, so later PDUs are fed even after one was taken. If
        // only the second of three is taken, the whole frame counts as taken; the sink passes it
        // on itself when it sends the first atom.
        taken |= mObserver->ProcessFrame(mFrameInfo, cookie);
    }
    return taken;
}
