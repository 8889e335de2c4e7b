/*
 * Turns each observer event, together with the frame named by its cookie, into a TP event and
 * dispatches it to the target node. An event of kind kFrame goes out as an atom and any other kind
 * as a message event; a complete message is first matched with a diagnostic description. Record,
 * analysis data and event all live on the stack for the length of the dispatch, so a node that
 * wants to keep the event has to clone it.
 */
#include "ANLYZ/FlexRay/TP2/FlexRayTP2EventSink.h"

#include "ANLYZ/FlexRay/DbCache/IFlexRayDbCache.h"
#include "ANLYZ/FlexRay/TP2/FlexRayTP2ParamsIterator.h"
#include "ANLYZ/FlexRay/TP2/FrTPEvent.h"
#include "QzFrameworks/Modules/DiagCallbacks.h"
#include "QzGUIFrameworks/Chain/VRuntimeNode.h"

using FlexRayTP2Obs::EventKind;
using FlexRayTP2Obs::IEvent;

namespace
{
/// Finds the first description to which a message is addressed.
class VFindDiagDescriptionFrTP2 final : public IFlexRayTP2ParamsIterator
{
public:
    // Holds the caller's pointer by reference and writes it only on a match, so the caller must
    // preset it to null.
    VFindDiagDescriptionFrTP2(const IEvent& message, const TDiagDescription*& result)
        : mMessage(message), mResult(result)
    {
    }

    bool OnDescription(const TDiagDescription& description) override
    {
        const uint16_t address = mMessage.GetAddress().mSecond;
        // Either of the two addresses will do. A description of the group kind matches a group
        // message whatever its address.
        const bool matches = description.mTP2Address == address || description.mSecondTP2Address == address ||
                             (description.mKind == TDiagDescription::kGroupKind && mMessage.IsForGroup());
        if (matches)
            mResult = &description;
        return !matches;
    }

private:
    const IEvent& mMessage;
    const TDiagDescription*& mResult;
};

void SendAtom(const IEvent& event, FlexRayTP2FrameCookie& cookie, VAnlyzEventData& data, VRuntimeNode& target)
{
    VIFrTPEvent record(RecordOf<VIFrReceiveMsg>(*cookie.mFrame), event, kFlexRayTPAtomEvent);
    VFrTPAtom atom(&record, &data);

    // With the generic cache PDUs are no events of their own: the frame must go on for the others that it carries.
    if (GetFlexRayDbCacheInstance().IsGeneric() && !cookie.mbFrameForwarded)
    {
        target.MainDispatcher(cookie.mFrame);
        // The mark sits in the cookie, which all PDUs of one frame share: if three of them yield
        // atoms, the frame goes on once, ahead of the first.
        cookie.mbFrameForwarded = true;
    }
    target.MainDispatcher(&atom);
}

void SendMessage(const IEvent& event, const VGeneralEvent& frame, VAnlyzEventData& data, VRuntimeNode& target)
{
    const TDiagDescription* description = nullptr;
    if (event.GetKind() == EventKind::kMessage)
    {
        VFindDiagDescriptionFrTP2 finder(event, description);
        WalkDiagDescriptions(event.GetAppChannel(), finder);
    }

    VIFrTPEvent record(RecordOf<VIFrReceiveMsg>(frame), event, kFlexRayTPMessageEvent);
    record.mDirection = event.GetDirection();
    VFrTPEvent message(&record, &data);
    // The diagnostics see the message before the chain does, and only if a description was found.
    if (description)
        QzModules::GetDiagCallbacks().OnTP2Message(message, *description);
    target.MainDispatcher(&message);
}
} // namespace

FlexRayTP2EventSink& FlexRayTP2EventSink::Instance()
{
    static FlexRayTP2EventSink sInstance;
    return sInstance;
}

void FlexRayTP2EventSink::OnEvent(const IEvent& event, FlexRayTP2FrameCookie* cookie)
{
    if (!cookie || !cookie->mFrame || !mTarget)
        return;

    VAnlyzEventData data;
    data.mEventCounter = VAnlyzEventData::GetNextEventCounter();
    if (event.GetKind() == EventKind::kFrame)
        SendAtom(event, *cookie, data, *mTarget);
    else
        SendMessage(event, *cookie->mFrame, data, *mTarget);
}
