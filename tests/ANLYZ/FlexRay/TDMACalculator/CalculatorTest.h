/*
 * Gives the tests a calculator that works on the manual set: values are entered by id, the set is
 * initialised and calculated, and results are read back as optionals or checked with a tolerance.
 * Design only enters inputs, while Cluster goes on to initialise and calculate, so a test picks
 * how far along its calculator is. The using-declarations at the end make single steps of the base
 * class callable from tests.
 */
#pragma once

#include "ANLYZ/FlexRay/TDMACalculator/FlexRayTDMACalculator.h"
#include "support/ModuleTest.h"

#include <map>
#include <optional>

using enum ParamId;
using Values = std::map<ParamId, double>;

/// A calculator whose manual set is easy to fill and to read.
class VTestCalculator : public VFlexRayTDMACalculator
{
public:
    explicit VTestCalculator(const Values& values = {}) { Enter(values); }

    /// The design of examples/cluster-10mbit.fpi, with some values changed.
    static VTestCalculator Design(Values changes = {})
    {
        // merge() leaves keys that are already in the map alone, so the changes win over the
        // design: with gdMacrotick 2 passed in, the 1 listed here is dropped.
        changes.merge(Values{{Baudrate, 10},
                             {gdMacrotick, 1},
                             {gdCycle, 5000},
                             {gNumberOfStaticSlots, 60},
                             {gPayloadLengthStatic, 16},
                             {MaxDynamicPayloadLength, 32},
                             {gSyncNodeMax, 15},
                             {gClusterDriftDamping, 2},
                             {gNetworkManagementVectorLength, 0},
                             {LineLength, 24},
                             {nStarPath, 1},
                             {pChannels, 3},
                             {pSingleSlotEnabled, 0},
                             {pWakeupChannel, 1},
                             {pWakeupPattern, 33}});
        return VTestCalculator(changes);
    }

    static VTestCalculator Cluster(const Values& changes = {}, int controllerType = 5, int calcMode = 0,
                                   int specMode = 1)
    {
        VTestCalculator calculator = Design(changes);
        calculator.InitManual(controllerType, calcMode, specMode);
        // Switched on before Calc, so that a step such as Calc_gdBit is skipped when its input is
        // absent instead of working with whatever the slot holds.
        calculator.SetCheckForValidParametersDuringCalculation(true);
        calculator.Calc(kManualSet);
        return calculator;
    }

    void InitManual(int controllerType = 5, int calcMode = 0, int specMode = 1)
    {
        Init(kManualSet, FlexRayControllerType{controllerType}, TDMACalcMode{calcMode}, TDMASpecMode{specMode},
             VNsFlexRay::kFlexRay_HW_Qv);
    }

    void Enter(const Values& values)
    {
        for (const auto& [id, value] : values)
            SetValue(kManualSet, id, value);
    }

    // Only the status goes; the number stays in its slot and GetValue still returns it.
    void Remove(ParamId id) { Parameter(id).Status(kManualSet) = 0; }

    /// Nothing for an absent value.
    std::optional<double> operator[](ParamId id) const
    {
        return IsPresent(kManualSet, id) ? std::optional(GetValue(kManualSet, id)) : std::nullopt;
    }
    uint32_t Status(ParamId id) const { return Parameter(id).Status(kManualSet); }
    // Reads the slot whether or not a valid proposal was written, so 0 can also mean that there is
    // none.
    double Proposal(ParamId id) const { return Parameter(id).GetDouble(ParamValueSlot::Proposal); }

    void ExpectValues(const Values& expected) const
    {
        // EXPECT macros do not stop the test, so each entry is checked even after one has failed.
        for (const auto& [id, value] : expected)
        {
            EXPECT_TRUE(IsPresent(kManualSet, id)) << GetParameterName(id);
            EXPECT_NEAR(GetValue(kManualSet, id), value, 1e-9) << GetParameterName(id);
        }
    }

    using VFlexRayTDMACalculator::Calc_Baudrate;
    using VFlexRayTDMACalculator::Calc_cMicroPerMacroMin;
    using VFlexRayTDMACalculator::Calc_ControllerSpecificParam;
    using VFlexRayTDMACalculator::Calc_gdActionPointOffset;
    using VFlexRayTDMACalculator::Calc_gdBit;
    using VFlexRayTDMACalculator::Calc_gdCycle;
    using VFlexRayTDMACalculator::Calc_gdTSSTransmitter;
    using VFlexRayTDMACalculator::Calc_gdWakeupSymbolRxIdle;
    using VFlexRayTDMACalculator::Calc_gNumberOfMinislots;
    using VFlexRayTDMACalculator::Calc_pdMicrotick;
    using VFlexRayTDMACalculator::Calc_pMicroPerCycle;
    using VFlexRayTDMACalculator::Calc_pRateCorrectionOut;
    using VFlexRayTDMACalculator::Correct_DynamicSegOffs;
    using VFlexRayTDMACalculator::Correct_gdCycle;
    using VFlexRayTDMACalculator::GetFormula_gdNIT_max;
};
