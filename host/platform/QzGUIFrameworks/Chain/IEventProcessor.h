#pragma once

#include "QzGUIFrameworks/Chain/RuntimeHooks.h"

#include <memory>

class IEventProcessorBase
{
public:
    virtual ~IEventProcessorBase() = default;

    /// A new chain node that feeds this processor: a final hook or a transfer hook. The wrapper may be null.
    virtual std::unique_ptr<VRuntimeNode> CreateRuntimeHook(boost::shared_ptr<IManagedHookWrapper> wrapper,
                                                            bool isFinal, int32_t nodeId) = 0;

    virtual bool AreRuntimeTestsThreadsafe() const = 0;
};

/// Looks at the events of one kind that pass a hook of the analysis chain.
template <class TEvent>
class IEventProcessor : public IEventProcessorBase
{
public:
    std::unique_ptr<VRuntimeNode> CreateRuntimeHook(boost::shared_ptr<IManagedHookWrapper> wrapper, bool isFinal,
                                                    int32_t nodeId) override
    {
        if (isFinal)
            return std::make_unique<VFinalHook<TEvent>>(std::move(wrapper), *this, nodeId);
        return std::make_unique<VTransferHook<TEvent>>(std::move(wrapper), *this, nodeId);
    }

    /// A transfer hook passes an accepted event on.
    virtual bool IsEventAccepted(TEvent& event) = 0;
};
