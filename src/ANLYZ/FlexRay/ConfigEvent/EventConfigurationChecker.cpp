/*
 * Builds a filter that passes or stops FlexRay events depending on whether at least one of its
 * configuration events selects them. One object plays both roles: the setup changes the list and
 * the flags through the checker interface, while the processing chain calls IsEventAccepted.
 */
#include "ANLYZ/FlexRay/ConfigEvent/ConfigEventCreation.h"
#include "ANLYZ/FlexRay/Events/FrEventBase.h"
#include "QzFrameworks/ConfigEvents/VConfigEvent.h"
#include "QzGUIFrameworks/Chain/IEventProcessor.h"
#include "QzGUIFrameworks/Setup/MSThreadMgr.h"

#include <algorithm>

namespace
{

/// The decision takes no lock: every change waits for the background threads first.
template <class TEvent>
class VEventConfigurationChecker final : public IEventProcessor<TEvent>, public KviNet::IEventConfigurationChecker
{
public:
    VEventConfigurationChecker(bool pass, bool enabled) : mbPass(pass), mbEnabled(enabled) {}

    bool IsEventAccepted(TEvent& event) override
    {
        const auto selects = [&](const TEntry& entry) { return entry.mEvent->IsEventConfigured(event, true); };
        // With mbPass true a selected event is accepted, with false it is rejected. An empty list
        // selects nothing, so a pass filter then blocks everything and a stop filter lets
        // everything through. A disabled checker accepts each event without asking the entries.
        return !mbEnabled || std::ranges::any_of(mEntries, selects) == mbPass;
    }

    bool AreRuntimeTestsThreadsafe() const override
    {
        // One entry that is not threadsafe decides for the whole checker; an empty list counts as
        // threadsafe.
        return std::ranges::all_of(mEntries,
                                   [](const TEntry& entry) { return entry.mEvent->AreRuntimeTestsThreadsafe(); });
    }

    void AddConfigEvent(KviNet::IConfigEvent* event, uint32_t id) override
    {
        VMSThreadMgr::SynchronizeBGThreads();
        mEntries.push_back({id, event->GetConfigEvent()});
    }

    void RemoveConfigEvent(uint32_t id) override
    {
        VMSThreadMgr::SynchronizeBGThreads();
        // Ids are not checked for duplicates when added, so this drops every entry that carries
        // the id.
        std::erase_if(mEntries, [id](const TEntry& entry) { return entry.mId == id; });
    }

    void SetPass(bool pass) override
    {
        VMSThreadMgr::SynchronizeBGThreads();
        mbPass = pass;
    }

    void SetEnabled(bool enabled) override
    {
        VMSThreadMgr::SynchronizeBGThreads();
        mbEnabled = enabled;
    }

    bool GetPass() const override { return mbPass; }
    bool IsEnabled() const override { return mbEnabled; }
    IEventProcessor<TEvent>* GetEventProcessor() override { return this; }
    // Also ends the processor from GetEventProcessor, which is this same object.
    void Release() override { delete this; }

private:
    struct TEntry
    {
        uint32_t mId;
        boost::shared_ptr<VConfigEvent> mEvent;
    };

    bool mbPass;
    bool mbEnabled;
    std::vector<TEntry> mEntries;
};

} // namespace

KviNet::IEventConfigurationChecker&
KviNet::MeasurementSetupCallbacks::CreateFlexRayEventConfigurationChecker(bool pass, bool enabled)
{
    // The caller gets a reference to a heap object and ends its life with Release.
    return *new VEventConfigurationChecker<VFrEventBase>(pass, enabled);
}
