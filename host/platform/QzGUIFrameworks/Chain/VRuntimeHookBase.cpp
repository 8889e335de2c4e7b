#include "QzGUIFrameworks/Chain/VRuntimeHookBase.h"

VRuntimeHookBase::VRuntimeHookBase(boost::shared_ptr<IManagedHookWrapper> wrapper) : mWrapper(std::move(wrapper)) {}

void VRuntimeHookBase::CallInitMeasurement()
{
    if (mWrapper)
        mWrapper->InitMeasurement();
}

void VRuntimeHookBase::CallStartMeasurement()
{
    if (mWrapper)
        mWrapper->StartMeasurement();
}

void VRuntimeHookBase::CallStopMeasurement()
{
    if (mWrapper)
        mWrapper->StopMeasurement();
}

void VRuntimeHookBase::CallEndMeasurement()
{
    if (mWrapper)
        mWrapper->EndMeasurement();
}
