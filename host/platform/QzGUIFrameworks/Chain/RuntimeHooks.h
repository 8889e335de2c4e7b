#pragma once

#include "QzGUIFrameworks/Chain/VRuntimeHookBase.h"
#include "QzGUIFrameworks/Chain/VRuntimeNode.h"

template <class TEvent>
class IEventProcessor;

/// Hands the events of one kind to a processor, which must outlive the hook.
template <class TEvent>
class VRuntimeHook : public VRuntimeHookBase
{
public:
    VRuntimeHook(boost::shared_ptr<IManagedHookWrapper> wrapper, IEventProcessor<TEvent>& processor)
        : VRuntimeHookBase(std::move(wrapper)), mProcessor(&processor)
    {
    }

    using VRuntimeHookBase::ProcessEvent;
    bool ProcessEvent(TEvent& event) override { return mProcessor->IsEventAccepted(event); }

protected:
    void Activate()
    {
        CallInitMeasurement();
        CallStartMeasurement();
    }

    void Deactivate()
    {
        CallStopMeasurement();
        CallEndMeasurement();
    }

private:
    IEventProcessor<TEvent>* mProcessor;
};

/// A filter in the chain: it takes every record type and drops the filterable events that its processor rejects.
template <class TEvent>
class VTransferHook final : public VRNTransferbox, public VRuntimeHook<TEvent>
{
public:
    VTransferHook(boost::shared_ptr<IManagedHookWrapper> wrapper, IEventProcessor<TEvent>& processor, int32_t nodeId)
        : VRNTransferbox(nodeId, {}), VRuntimeHook<TEvent>(std::move(wrapper), processor)
    {
    }

    void MainDispatcher(VGeneralEvent* event) override
    {
        if (event->NETControlAction(*this) || !event->IsNMFilterable())
            DispatchNext(event);
    }

    void EndMeasurement() override
    {
        this->CallEndMeasurement();
        VRNTransferbox::EndMeasurement();
    }

    void ActivateMeasurement() override { this->Activate(); }
    void DeactivateMeasurement() override { this->Deactivate(); }

private:
    void DoInitMeasurement() override { this->CallInitMeasurement(); }
};

/// The end of a chain: it shows every event to its processor and passes nothing on.
template <class TEvent>
class VFinalHook final : public VRNFinalbox, public VRuntimeHook<TEvent>
{
public:
    VFinalHook(boost::shared_ptr<IManagedHookWrapper> wrapper, IEventProcessor<TEvent>& processor, int32_t nodeId)
        : VRNFinalbox(nodeId, {}), VRuntimeHook<TEvent>(std::move(wrapper), processor)
    {
    }

    void MainDispatcher(VGeneralEvent* event) override { event->NETControlAction(*this); }
    void InitMeasurement() override { this->CallInitMeasurement(); }
    void EndMeasurement() override { this->CallEndMeasurement(); }
    void ActivateMeasurement() override { this->Activate(); }
    void DeactivateMeasurement() override { this->Deactivate(); }
};
