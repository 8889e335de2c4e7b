/*
 * Ties a frame event to a database frame by slot, base cycle, repetition and channel mask. The
 * initialisers set the channel first, look the frame up by numbers or names, and then take over
 * its names. The setters store the new value, look up again and notify the client last, once the
 * state is settled. A setter that finds nothing drops the binding and makes the text of the
 * numbers the name, so the numbers remain the key for the next attempt.
 */
#include "ANLYZ/FlexRay/ConfigEvent/FlexRayConfigDBFrame.h"

#include "ANLYZ/FlexRay/ConfigEvent/ConfigEventHelper.h"
#include "ANLYZ/FlexRay/ConfigEvent/FrameConditions.h"
#include "QzFrameworks/Database/QualifiedName.h"
#include "QzUtils/Format.h"
#include "VERudIvaUtils/DbLibUtils.h"

#include <utility>

using namespace VERudIva;
using namespace VNsFlexRay;

VFlexRayConfigDBFrame::VFlexRayConfigDBFrame(const VFlexRayConfigDBFrame& other)
    : VLorvoChangedEvent(), VFlexRayConfigDBObject(other), mNumbers(other.mNumbers),
      mbWarningsEnabled(other.mbWarningsEnabled)
{
    // RefreshNames calls the virtual GetDisplayText, which reads mNumbers. That works only here,
    // as the override is not yet in force while the base is constructed.
    RefreshNames();
}

void VFlexRayConfigDBFrame::InitByNumbers(const TFrameNumbers& numbers, uint16_t channel)
{
    mChannel.mChannel = channel;
    mNumbers = numbers;
    // Comes before the lookup, which may return early; an unresolved binding is registered too.
    RegisterWithSetup();

    const int32_t mask = numbers.mChannelMask;
    if (mask == kChannelMaskA || mask == kChannelMaskB || mask == kEitherSide)
    {
        if (!ResolveByNumbers(mask == kEitherSide ? kChannelMaskA : mask))
            return;
        // Later lookups use the stored mask, so the request for either side gives way to the mask
        // of the frame found.
        if (mask == kEitherSide)
            mNumbers.mChannelMask = static_cast<int32_t>(mObject->GetChannelMask());
    }
    RefreshNames();
}

bool VFlexRayConfigDBFrame::InitByNumbersAndNames(const TFrameNumbers& numbers, const std::string& dbNetworkName,
                                                  const std::string& networkName)
{
    // The lookup refuses to run without a particular channel and searches the networks of that
    // channel, so the channel has to be known first.
    SetChannelFromNames(dbNetworkName, networkName);
    mNumbers = numbers;
    RegisterWithSetup();
    const bool found = ResolveByNumbers(mNumbers.mChannelMask);
    RefreshNames();
    return found;
}

bool VFlexRayConfigDBFrame::InitByNames(const std::string& frameName, const std::string& nodeName,
                                        const std::string& dbNetworkName, const std::string& networkName)
{
    SetChannelFromNames(dbNetworkName, networkName);
    RegisterWithSetup();
    const bool found = ResolveByNames(frameName, nodeName, dbNetworkName);
    if (found)
        TakeNumbersOfFrame();
    RefreshNames();
    return found;
}

bool VFlexRayConfigDBFrame::InitByDbObject(const IFrameOrPDU* frame, uint16_t channel)
{
    // Checked before any member changes, so a rejected object leaves the binding as it was.
    if (!AsDbFrame(frame))
        return false;
    mChannel.mChannel = channel;
    Bind(*frame);
    TakeNumbersOfFrame();
    RegisterWithSetup();
    RefreshNames();
    return true;
}

void VFlexRayConfigDBFrame::BindFrameOfNumbers()
{
    if (ResolveByNumbers(mNumbers.mChannelMask))
        RefreshNames();
}

bool VFlexRayConfigDBFrame::SetId(int32_t slot)
{
    // Reports kIdChanged even if the slot is the same as before, unlike SetNumber, which compares
    // first.
    mNumbers.mSlot = slot;
    return Reresolve(kIdChanged);
}

bool VFlexRayConfigDBFrame::SetChannel(uint16_t channel)
{
    // std::exchange stores the new channel and yields the old one for the comparison. An unchanged
    // channel still leads to a new lookup and a notification.
    return Reresolve(std::exchange(mChannel.mChannel, channel) != channel ? kChannelChanged : kNothingChanged);
}

bool VFlexRayConfigDBFrame::SetNumber(int32_t& number, int32_t value)
{
    // The reference points into mNumbers, so the value is already in place when Reresolve reads
    // it.
    return Reresolve(std::exchange(number, value) != value ? kIdChanged : kNothingChanged);
}

bool VFlexRayConfigDBFrame::SetName(const std::string& qualifiedName, const std::string& nodeName)
{
    const std::string symbol = SymbolPartOf(qualifiedName);
    const std::string database = DataBaseOf(qualifiedName);
    // Compared before the lookup, because both outcomes below overwrite the stored names.
    VReason reason = symbol != mName || nodeName != mNodeName ? kNameChanged : kNothingChanged;
    if (database != mDatabaseName)
        reason |= kDatabaseChanged;

    const bool found = ResolveByNames(symbol, nodeName, database);
    if (found)
    {
        const TFrameNumbers oldNumbers = mNumbers;
        TakeNumbersOfFrame();
        // Moving from a frame in slot 5 to one in slot 7 adds kIdChanged to the name change. A
        // difference in cycle, repetition or mask alone counts as well.
        if (mNumbers != oldNumbers)
            reason |= kIdChanged;
        RefreshNames();
    }
    else
    {
        reason |= kNotFound;
        // The numbers are still those of the previous frame, so the event falls back to them and
        // not to the name asked for.
        ResetToNumbers();
    }
    NotifyClient(reason);
    return found;
}

std::vector<int32_t> VFlexRayConfigDBFrame::GetSlotList() const
{
    std::vector<int32_t> slots;
    if (const IFlexRayFrame* frame = AsDbFrame(mObject))
        for (const TSlotAssignment& assignment : frame->GetSlotAssignments())
            slots.push_back(assignment.mSlotId);
    return slots;
}

bool VFlexRayConfigDBFrame::HasNamedFrame() const
{
    if (!mObject)
        return false;
    // Bind sets object and network together, so a bound object has a network to ask. A network
    // without such a layout counts as named.
    const TFibexPlusLayout* layout = mNetwork->GetFibexPlusLayout();
    return !layout || layout->mFormatVersion != 0;
}

void VFlexRayConfigDBFrame::OnObjectLost()
{
    // A binding already shown by its numbers has no name to lose, so the user is not told.
    if (mName == GetNumbersText())
        return;
    const std::string oldName = GetQualifiedName();
    ResetToNumbers();
    if (mbWarningsEnabled)
        ShowNotFoundDialog(oldName, mName);
}

std::string VFlexRayConfigDBFrame::GetDisplayText() const
{
    return HasNamedFrame() ? mObject->GetName() : GetNumbersText();
}

std::string VFlexRayConfigDBFrame::GetNumbersText() const
{
    // Slot 5, base cycle 2 and repetition 4 give "5 (2, 4)". The mask is left out, so frames that
    // differ only in it share this text.
    return Sprintf("%d (%d, %d)", mNumbers.mSlot, mNumbers.mBaseCycle, mNumbers.mRepetition);
}

bool VFlexRayConfigDBFrame::ResolveByNumbers(int32_t channelMask)
{
    if (!IsParticularChannel(mChannel.mChannel))
        return false;
    // The result replaces mObject even when it is null, so a failed search ends the old binding;
    // Reresolve then clears the rest through ResetToNumbers.
    mObject = FindFrameTriggering(mNumbers.mSlot, mNumbers.mBaseCycle, mNumbers.mRepetition, channelMask,
                                  MakeNetworkRange(mChannel.mChannel));
    if (mObject)
        Bind(*mObject);
    return mObject != nullptr;
}

bool VFlexRayConfigDBFrame::ResolveByNames(const std::string& frameName, const std::string& nodeName,
                                           const std::string& dbNetworkName)
{
    const auto resolveIn = [&](const std::string& database)
    {
        const IFlexRayFrame* frame =
            FindDbFrameByName(frameName, nodeName.empty() ? nullptr : nodeName.c_str(), database.c_str());
        if (!frame)
            return false;
        Bind(*frame);
        // Replaces the first sender, which Bind has chosen, by the requested node. It needs the
        // network that Bind has just set.
        mNode = mNetwork->FindNode(nodeName);
        return true;
    };

    if (!IsParticularChannel(mChannel.mChannel))
        return false;
    // The named database has precedence. If it lacks the frame, the networks of the channel are
    // tried in order and the first hit is bound.
    if (!dbNetworkName.empty() && resolveIn(dbNetworkName))
        return true;
    for (const IDBNetwork* network : MakeNetworkRange(mChannel.mChannel))
        if (resolveIn(gDBLibManager.GetDBNetworkName(network)))
            return true;
    return false;
}

void VFlexRayConfigDBFrame::TakeNumbersOfFrame()
{
    // Needs a bound frame: the cast result is dereferenced unchecked.
    const IFlexRayFrame& frame = *AsDbFrame(mObject);
    mNumbers = {frame.GetSlotId(), static_cast<int32_t>(frame.GetBaseCycle()),
                static_cast<int32_t>(frame.GetCycleRepetition()), static_cast<int32_t>(frame.GetChannelMask())};
}

// Channel, network name and numbers stay, so that a later setter can find a frame again.
void VFlexRayConfigDBFrame::ResetToNumbers()
{
    DropPointers();
    mName = GetNumbersText();
    mNodeName.clear();
    mDatabaseName.clear();
}

bool VFlexRayConfigDBFrame::Reresolve(VReason reason)
{
    const int32_t mask = mNumbers.mChannelMask;
    // A mask outside this range is not searched for and ends as kNotFound.
    const bool found = mask >= kChannelMaskA && mask <= kChannelMaskAB && ResolveByNumbers(mask);
    if (found)
    {
        const std::string oldName = mName;
        const std::string oldNodeName = mNodeName;
        RefreshNames();
        if (mName != oldName || mNodeName != oldNodeName)
            reason |= kNameChanged;
    }
    else
    {
        ResetToNumbers();
        reason |= kNotFound;
    }
    NotifyClient(reason);
    return found;
}
