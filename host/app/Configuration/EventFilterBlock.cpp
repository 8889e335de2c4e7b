/*
 * Keeps a list of configuration events with the checker that judges traffic by them, and stores
 * both in a configuration. Add enters an event in the list and in the checker, whose event
 * processor makes the node for the chain. The persistence constructor reads what WriteObject
 * wrote, in the same order: the pass flag, the number of events, then the events, as objects or as
 * text records. FindEventBeyond tells whether an older text form would lose part of an event.
 */
#include "app/Configuration/EventFilterBlock.h"

#include "ANLYZ/FlexRay/ConfigEvent/ConfigEventCreation.h"
#include "ANLYZ/FlexRay/Events/FrEventBase.h"
#include "QzGUIFrameworks/Chain/IEventProcessor.h"

#include <algorithm>
#include <sstream>

namespace
{
const auto sRegistration = VPersistency::VRegisterPersistentClass::For<VEventFilterBlock>();

std::string ToTextRecord(const VConfigEvent& event, TFileVersion fileVersion)
{
    // Newest first, since find_if takes the first form whose version is not above the file's: a
    // 6.1 file fails against 7.1 and 7.0 and gets k61. The entry with 0 matches whatever is left,
    // so there is always a form to dereference.
    static constexpr std::pair<TFileVersion, TextRecordVersion> kForms[] = {
        {CreateVersion(7, 1), TextRecordVersion::k71},
        {CreateVersion(7, 0), TextRecordVersion::k70},
        {CreateVersion(6, 1), TextRecordVersion::k61},
        {CreateVersion(6, 0), TextRecordVersion::k60},
        {CreateVersion(5, 2), TextRecordVersion::k52},
        {CreateVersion(5, 1), TextRecordVersion::k51},
        {0, TextRecordVersion::k50},
    };
    std::ostringstream record;
    event.WriteTextRecord(
        record, std::ranges::find_if(kForms, [&](const auto& form) { return fileVersion >= form.first; })->second);
    return record.str();
}

std::unique_ptr<VConfigEvent> FromTextRecord(const std::string& text, VConfEventOwnerInterface* owner)
{
    std::istringstream record(text);
    return VConfigEvent::CreateObject(record, owner, true);
}

/// The frame states are left out: an old record's are converted only when its configuration is opened.
bool SelectSameTraffic(const VConfigEvent& left, const VConfigEvent& right)
{
    using enum VConfigEventMetaType;
    // A condition that is missing here can get lost in an older record without FindEventBeyond
    // noticing.
    constexpr VConfigEventMetaType kConditions[] = {sId,       sChannel,   sDirection, sChannelMask,
                                                    sCycle,    sCycleRep,  sNM,        sSync,
                                                    sReserved, sNullFrame, sStartup,   sFlexRayPduUpdateBit};
    return left.GetConfigEventType() == right.GetConfigEventType() &&
           std::ranges::all_of(kConditions,
                               [&](VConfigEventMetaType type) { return left.Get(type) == right.Get(type); });
}
} // namespace

VEventFilterBlock::VEventFilterBlock(bool pass)
    : mChecker(&KviNet::MeasurementSetupCallbacks::CreateFlexRayEventConfigurationChecker(pass, true))
{
}

VEventFilterBlock::VEventFilterBlock(VPersistency::VPersistentConstructor, int) : VEventFilterBlock(false)
{
    bool pass = false;
    uint32_t count = 0;
    // If the flag cannot be read, the count is not read either and stays 0, so the loop below adds
    // nothing.
    if (!VPersistency::ReadEntry(pass) || !VPersistency::ReadEntry(count))
        PersistencyAssertFail("the filter is damaged");
    mChecker->SetPass(pass);

    while (mEvents.size() < count)
    {
        std::unique_ptr<VConfigEvent> event = ReadEvent();
        if (!event)
        {
            // The return below keeps a null event from reaching Add.
            PersistencyAssertFail("an event of the filter is damaged");
            return;
        }
        Add(TEventPtr(KviNet::MeasurementSetupCallbacks::CreateConfigEvent(std::move(event))));
    }
}

std::unique_ptr<VConfigEvent> VEventFilterBlock::ReadEvent()
{
    if (VPersistency::HasForwardCompatibility())
    {
        TPersistentPtr object;
        if (VPersistency::Read(object) && object)
            object->Initialize();
        return TakeAs<VConfigEvent>(object);
    }
    std::string record;
    return VPersistency::ReadEntry(record) ? FromTextRecord(record, this) : nullptr;
}

void VEventFilterBlock::Add(TEventPtr event)
{
    event->GetConfigEvent()->SetOwner(this);
    // The position is the list's size before the event joins it, 0 for the first, so this must
    // come before push_back. The checker gets a plain pointer while the list holds the event; as
    // mChecker is declared after mEvents, it is released first.
    mChecker->AddConfigEvent(event.get(), static_cast<uint32_t>(mEvents.size()));
    mEvents.push_back(std::move(event));
}

std::unique_ptr<VRuntimeNode> VEventFilterBlock::CreateHook(int32_t nodeId) const
{
    return mChecker->GetEventProcessor()->CreateRuntimeHook({}, false, nodeId);
}

const VConfigEvent* VEventFilterBlock::FindEventBeyond(TFileVersion fileVersion) const
{
    if (fileVersion >= kFirstArchiveFileVersion)
        return nullptr;
    for (const TEventPtr& entry : mEvents)
    {
        // The writers leave out what a record has no place for, and do not say so.
        const VConfigEvent* event = entry->GetConfigEvent().get();
        // Writes the event in the older form and reads it back, so that whatever the form drops
        // shows up as a difference. The copy lasts for one pass of the loop and gets no owner.
        const std::unique_ptr<VConfigEvent> stored = FromTextRecord(ToTextRecord(*event, fileVersion), nullptr);
        if (!stored || !SelectSameTraffic(*stored, *event))
            return event;
    }
    return nullptr;
}

VBool VEventFilterBlock::WriteObject() const
{
    const auto writeEvent = [](const TEventPtr& entry)
    {
        const VConfigEvent* event = entry->GetConfigEvent().get();
        return VPersistency::HasForwardCompatibility()
                   ? VPersistency::WriteEntry(event)
                   : VPersistency::WriteEntry(ToTextRecord(*event, VPersistency::GetFileVersion()));
    };
    return VPersistency::WriteEntry(mChecker->GetPass()) && VPersistency::WriteEntry(mEvents.size()) &&
           std::ranges::all_of(mEvents, writeEvent);
}
