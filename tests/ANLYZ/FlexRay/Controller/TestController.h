/*
 * Gives the tests a model whose registers, version and controller type they choose themselves. The
 * constructor fixes a hardware type that has a register mapping and adds the listed registers in
 * order.
 */
#pragma once

#include "ANLYZ/FlexRay/Controller/FlexRayDefaultController.h"

#include <initializer_list>

/// A Motorola-style model that has registers, at the addresses 2, 4, 6 and so on.
class VTestController : public VFlexRayDefaultController
{
public:
    struct TRegister
    {
        // The name alone is enough to add an unset register.
        const char* mName;
        int32_t mValue = kRegisterNotSet;
        bool mbFromDatabase = false;
    };

    VTestController(std::initializer_list<TRegister> registers = {})
    {
        SetHwType(VNsFlexRay::kFlexRay_HW_Analyzer_OBSOLETE);
        for (const TRegister& added : registers)
            Add(added);
    }

    void Add(const TRegister& added)
    {
        // The first argument is the default, which stays unset; the current value is set by name
        // afterwards. The address follows from the count, so the third register gets 2 * 2 + 2 =
        // 6.
        AddRegister(kRegisterNotSet, static_cast<int32_t>(2 * GetRegisterCount() + 2), added.mName, "Some text",
                    "WRITE16", "-", added.mbFromDatabase);
        SetRegisterByName(added.mName, added.mValue);
    }
    using VFlexRayController::AddRegister;

    VxDrv_FlexRayControllerType GetContrVer() const override { return mVersion; }
    FlexRayControllerType GetControllerType() const override { return mType; }

    // Public, so that a test can change it after the model is built.
    VxDrv_FlexRayControllerType mVersion = kDrvControllerVersion3;
    FlexRayControllerType mType = kFrControllerMotV8;
};
