#pragma once

#include "QzFrameworks/ConfigEvents/KviNetConfigEvents.h"
#include "QzFrameworks/ConfigEvents/VConfigEvent.h"
#include "QzFrameworks/Persistence/Persistency.h"
#include "QzUtils/ReleasePtr.h"

#include <vector>

class VRuntimeNode;

/// A pass or stop filter of the measurement setup: a list of configuration events, judged by the module's checker.
class VEventFilterBlock final : public VPersistentBase, private VConfEventOwnerInterface
{
public:
    using TEventPtr = TReleasePtr<KviNet::IConfigEvent>;

    explicit VEventFilterBlock(bool pass);
    VEventFilterBlock(VPersistency::VPersistentConstructor, int version);
    VEventFilterBlock(const VEventFilterBlock&) = delete;
    VEventFilterBlock& operator=(const VEventFilterBlock&) = delete;

    void Add(TEventPtr event);
    const std::vector<TEventPtr>& GetEvents() const { return mEvents; }

    /// The node that applies the filter. It must not outlive the block.
    std::unique_ptr<VRuntimeNode> CreateHook(int32_t nodeId) const;

    /// An event that the file version has no form for, or null.
    const VConfigEvent* FindEventBeyond(TFileVersion fileVersion) const;

    int GetSerializationVersion() const override { return 1; }
    VBool WriteObject() const override;
    VBool WriteObject50() const override { return WriteObject(); }
    VBool WriteObject51() const override { return WriteObject(); }
    VBool WriteObject52() const override { return WriteObject(); }
    VBool WriteObject60() const override { return WriteObject(); }
    VBool WriteObject61() const override { return WriteObject(); }
    VBool WriteObject70() const override { return WriteObject(); }
    VBool WriteObject71() const override { return WriteObject(); }

private:
    std::string GetOwnerName() const override { return "Filter"; }
    std::unique_ptr<VConfigEvent> ReadEvent();

    std::vector<TEventPtr> mEvents;
    TReleasePtr<KviNet::IEventConfigurationChecker> mChecker;
};
