/*
 * Declares a calculator that is itself the parameter set it works on. `Step` hands the calculator
 * to a `VCalcStep`, which reads inputs from it and writes the target back, so the result of one
 * step can be the input of another and their order matters. The `set` argument selects one of two
 * value sets. Three flags decide whether a step insists on its inputs, replaces present targets or
 * only proposes, and register functions carry values between the parameters and a controller
 * model.
 */
#pragma once

#include "ANLYZ/FlexRay/Controller/FlexRayControllerGlobal.h"
#include "ANLYZ/FlexRay/ProtocolParameters/ParameterFileFPI.h"
#include "ANLYZ/FlexRay/TDMACalculator/CalcStep.h"

#include <initializer_list>
#include <span>
#include <string>
#include <utility>

// A declaration is enough here, as the functions below only take references to fields and spans
// over them. Code that looks into a field needs the full type.
struct TRegisterField;

/// A parameter set that derives its missing timing parameters from those that are present, and checks them against
/// the constraints of the FlexRay Protocol Specification 2.1 Rev. A. Every operation works on one value set.
class VFlexRayTDMACalculator : public VFlexRayParameterFileFPI, public VFlexRayControllerGlobal
{
public:
    /// The default of cClockDeviationMax, read from the ini file while the library loads.
    static const double gClockDeviationMax;

    // A new calculator starts as one for an E-Ray controller, with the three step flags off, the
    // standard calculation mode and the 2.1 Rev. A formulas. `Init` is there to choose other types
    // and modes.
    VFlexRayTDMACalculator();
    // A copy takes over the flags and modes along with the values. A `VCalcStep` keeps a reference
    // to the calculator it was made for, so it goes on working on that one and must not outlive
    // it.
    VFlexRayTDMACalculator(const VFlexRayTDMACalculator&) = default;
    // Assigning a whole calculator replaces its flags and modes too. The inherited operators
    // brought in below know nothing of these members and leave them as they are.
    VFlexRayTDMACalculator& operator=(const VFlexRayTDMACalculator&) = default;
    using VFlexRayParameterFileFPI::operator=;

    // While this is off, an absent input is used with whatever its slot holds, which is 0 after
    // `MarkAbsent`. Steps made with `kAlwaysChecked` or `kCorrection` insist on their inputs even
    // then.
    void SetCheckForValidParametersDuringCalculation(bool check) override { mStepMode.mbCheckInputs = check; }
    // While this is off, a step whose target is present writes nothing, however good its inputs
    // are. While it is on, a present value is replaced wherever it came from, so a value that was
    // entered by hand can be lost.
    void SetCalcParametersAlthoughAlreadySet(bool recalculate) override { mStepMode.mbOverwrite = recalculate; }
    // In proposal mode steps still read their inputs from the value set, so a step does not see
    // what an earlier one has proposed. `FillDefault` and `MarkAbsent` change the value set even
    // in this mode.
    void SetCalcProposalValues(bool propose) override { mStepMode.mbPropose = propose; }
    // Only stores the mode. Values derived under the previous one stay in the set until something
    // calculates them again, and then a present target is kept unless overwriting is on.
    void SetCalcMode(TDMACalcMode mode) override { mCalcMode = mode; }
    void SetSpecMode(TDMASpecMode mode) override { mSpecMode = mode; }
    TDMACalcMode GetCalcMode() const override { return mCalcMode; }
    TDMASpecMode GetSpecMode() const override { return mSpecMode; }

    /// Takes the types and modes, and gives the absent parameters the defaults that go with them.
    void Init(bool set, FlexRayControllerType controllerType, TDMACalcMode calcMode, TDMASpecMode specMode,
              VNsFlexRay::VFrHwType hwType) override;
    /// Derives all that can be derived; the status words show what that was.
    void Calc(bool set) override;
    // In spite of the name, this passes the value set on to `SetDefaults` and does not itself
    // touch the three step flags.
    void InitFlags(bool set) override { SetDefaults(set); }
    virtual bool GetCalcParametersAlthoughAlreadySet() const { return mStepMode.mbOverwrite; }

    /// Gives every absent manual value its database value, if there is one.
    void GetUninitializedManualFromDBParameters();

    // Many neighbouring arguments share the type `uint16_t`, so two that are swapped still
    // compile. A larger number wraps before the function sees it: 70000 arrives as 4464.
    void SetHighLevelTDMAParam(bool set, double macrotick, uint16_t clusterDriftDamping, double baudrate,
                               uint16_t cycle, uint16_t payloadLengthStatic, uint16_t maxDynamicPayloadLength,
                               uint16_t syncNodeMax, uint16_t numberOfStaticSlots,
                               uint16_t networkManagementVectorLength, uint16_t lineLength, uint16_t starPath,
                               bool dynamicSegmentEnable, bool hasSymbolWindow, uint16_t channels);
    // The types differ in width here: an idle phase of 256 would arrive as 0 in its 8 bits, while
    // the number of minislots and the start of the offset correction have 32 bits.
    void SetGlobalLowLevelTDMAParam(bool set, uint16_t coldStartAttempts, uint16_t actionPointOffset,
                                    uint8_t dynamicSlotIdlePhase, uint16_t minislot, uint16_t minislotActionPointOffset,
                                    uint16_t nit, uint16_t staticSlot, uint16_t symbolWindow, uint16_t tssTransmitter,
                                    uint16_t listenNoise, uint16_t macroPerCycle,
                                    uint16_t maxWithoutClockCorrectionFatal, uint16_t maxWithoutClockCorrectionPassive,
                                    uint32_t numberOfMinislots, uint32_t offsetCorrectionStart);
    // The microticks per cycle need 32 bits: a cycle of 5000 µs with microticks of 0.025 µs has
    // 200000 of them, far more than the 65535 that fit into 16 bits.
    void SetLocalLowLevelTDMAParam(bool set, uint16_t maxDrift, uint16_t externOffsetCorrection,
                                   uint16_t externRateCorrection, uint32_t microPerCycle, uint16_t offsetCorrectionOut,
                                   uint16_t rateCorrectionOut, uint16_t acceptedStartupRange, bool singleSlotEnabled,
                                   bool keySlotUsedForSync, bool keySlotUsedForStartup, bool bgEnable,
                                   uint16_t externalClockCorrectionMode, uint16_t allowHaltDueToClock,
                                   uint16_t allowPassiveToActive, uint16_t delayCompensationA,
                                   uint16_t delayCompensationB);
    void SetLocalRxWakeupParam(bool set, uint16_t wakeupChannel, uint16_t wakeupPattern, uint16_t wakeupSymbolRxIdle,
                               uint16_t wakeupSymbolRxLow, uint16_t wakeupSymbolRxWindow);

    // Parts of `Calc`, for when a few inputs have changed. True when their results are present afterwards.
    bool ReCalcDependentProtocolParams(bool set);
    // True says that the results are there, not that they are new: with overwriting off, a value
    // from before the call is kept and counts as well.
    bool ReCalcHwDependentProtocolParams(bool set);
    bool ReCalcGeneralProtocolParams(bool set);
    /// The payload length and what follows from it stay in the set.
    bool ReCalc_pLatestTx(bool set, uint16_t maxDynamicPayloadLength, uint16_t& latestTx);

    /// Clears the inactive parameters, completes the set, and marks the parameters that fail a constraint or their
    /// range. A constraint whose bound cannot be calculated is passed over. Leaves the three flags off.
    bool DoParameterConstraintsCheck(bool fromDatabase, bool report, bool checkDesignInputs, bool checkCluster,
                                     bool checkNode, bool checkAnalysis);
    // All arguments are `bool`, in the same order as for the constraint check. A swapped pair
    // compiles without a warning, so a change of the order has to be made in both functions and at
    // their callers.
    bool DoParameterRangeCheck(bool fromDatabase, bool report, bool checkDesignInputs, bool checkCluster,
                               bool checkNode, bool checkAnalysis);

protected:
    // The calculation steps. One with a result tells whether it wrote its target.

    // Timing base
    bool Calc_cdCASRxLowMin(bool set);
    void Calc_OscillatorFrequency(bool set);
    // At 10 Mbit/s a bit lasts 0.1 µs. FlexRay takes eight samples of each bit, which makes the
    // sample clock period 0.0125 µs.
    void Calc_gdBit(bool set);
    void Calc_pdMicrotick(bool set);
    void Calc_BitDuration(bool set);
    void Calc_Baudrate(bool set);
    void Calc_gdSampleClockPeriod(bool set);
    // Ties the sample clock to the microtick: two samples of 0.0125 µs each make a microtick of
    // 0.025 µs.
    void Calc_pSamplesPerMicrotick(bool set);
    void Calc_gdBitMin(bool set);
    void Calc_gdBitMax(bool set);
    void Calc_gdMaxMicrotick(bool set);
    void Calc_pMicroPerMacroNom1(bool set);
    bool Calc_pMicroPerCycle(bool set);
    // The nominal ratio need not be a whole number. A macrotick of 1 µs has 40 microticks of 0.025
    // µs, and one of 1.01 µs has 40.4.
    void Calc_pMicroPerMacroNom2(bool set);
    void Calc_ControllerSpecificParam(bool set);
    void Calc_gMacroPerCycle(bool set);
    bool Calc_gdMacrotick_Min2(bool set);
    void Calc_gdMacrotick(bool set);
    void Correct_gdMacrotick(bool set);
    bool Correct_pMicroPerMacroNom(bool set);
    void Calc_gdCycle(bool set);
    // A cycle has to hold a whole number of macroticks. 5000 µs divided by macroticks of 1.375 µs
    // gives 3636.36, while 3636 macroticks last 4999.5 µs, so cycle, macrotick and macroticks per
    // cycle can contradict each other until one of them gives way.
    void Correct_gdCycle(bool set);

    // Precision, clock correction and startup
    bool Calc_gdMaxPropagationDelay(bool set);
    void Calc_gdMinPropagationDelay(bool set);
    void Calc_aWorstcasePrecision(bool set);
    void Calc_aBestcasePrecision(bool set);
    void Calc_gAssumedPrecision(bool set);
    bool Calc_pClusterDriftDamping(bool set);
    bool Calc_gClusterDriftDamping(bool set);
    bool Calc_pRateCorrectionOut(bool set);
    void Calc_pOffsetCorrectionOutMin(bool set);
    bool Calc_pOffsetCorrectionOut(bool set);
    void Calc_pOffsetCorrectionOutMax(bool set);
    bool Calc_pdMaxDrift(bool set);
    void Calc_pdMaxCycleLengthDeviation(bool set);
    bool Calc_gdMaxInitializationError(bool set);
    bool Calc_gOffsetCorrectionMax(bool set);
    bool Calc_pdListenTimeout(bool set);
    bool Calc_pdAcceptedStartupRange(bool set);
    // The initial offsets exist once for each channel because the delay compensation is also set
    // for each channel, see `SetLocalLowLevelTDMAParam`. A change to the handling of A usually
    // belongs in B too.
    bool Calc_pMacroInitialOffset_A(bool set);
    bool Calc_pMacroInitialOffset_B(bool set);
    bool Calc_pMicroInitialOffset_A(bool set);
    bool Calc_pMicroInitialOffset_B(bool set);
    void Calc_cMicroPerMacroMin(bool set);

    // Frames, static segment and symbols
    bool Calc_gdActionPointOffset(bool set);
    bool Calc_gdTSSTransmitter(bool set);
    void Calc_cVotingDelay(bool set);
    bool Calc_pDecodingCorrection(bool set);
    void Calc_vStaticFrameLength(bool set);
    void Calc_vDynamicFrameLength(bool set);
    void Calc_vSilencePart(bool set);
    bool Calc_gdStaticSlot(bool set);
    void Calc_vMTS(bool set);
    bool Calc_gdSymbolWindow(bool set);
    void Calc_gdSymbolWindow2(bool set);
    void Calc_gdSymbolWindow3(bool set);
    void Calc_bHasSymbolWindow(bool set);
    bool Calc_gdCASRxLowMax(bool set);
    bool Calc_gdWakeupSymbolTxIdle(bool set);
    bool Calc_gdWakeupSymbolTxLow(bool set);
    bool Calc_gdWakeupSymbolRxIdle(bool set);
    bool Calc_gdWakeupSymbolRxLow(bool set);
    bool Calc_gdWakeupSymbolRxWindow(bool set);
    void Calc_gdWakeupSymbol1(bool set);
    void Calc_gdWakeupSymbol2(bool set);

    // Dynamic segment, NIT and the layout of the cycle
    bool Calc_gdMinislotActionPointOffset(bool set);
    bool Calc_gdMinislot(bool set);
    bool Calc_gdDynamicSlotIdlePhase(bool set);
    void Calc_DynamicSegOffs(bool set);
    bool Correct_DynamicSegOffs(bool set);
    bool Calc_gNumberOfMinislots(bool set);
    void Calc_gNumberOfMinislots2(bool set);
    void Calc_gNumberOfMinislots3(bool set);
    bool Calc_gdNIT_max(bool set);
    bool Calc_gdNIT_min(bool set);
    void Calc_gdNIT_byItsStart(bool set);
    bool Calc_adOffsetCorrection(bool set);
    bool Calc_adRemOffsetCalculation(bool set);
    bool Calc_adRemRateCalculation(bool set);
    // There is no result here, so `done` is the only direct answer to the caller, which has to
    // provide the variable.
    void Calc_gOffsetCorrectionStart(bool set, bool& done);
    bool Calc_gOffsetCorrectionStart_2(bool set);
    // Static slots are all equally long, so 60 slots of 50 macroticks take 3000 macroticks of the
    // cycle.
    void Calc_LengthOfStaticSegment(bool set);
    void Calc_LengthOfDynamicSegment1(bool set, bool& done);
    void Calc_LengthOfDynamicSegment2(bool set);
    void Calc_StartOfDynamicSegment(bool set);
    // The cycle runs through static segment, dynamic segment, symbol window and NIT. With 3000,
    // 1500 and 20 macroticks for the first three, the NIT starts at 4520, and a cycle of 5000
    // leaves it 480. Lengthening one of the others shortens the NIT unless the cycle grows.
    void Calc_StartOfNITSegment(bool set);
    void Calc_StartOfSymbolWindow(bool set);
    // A dynamic frame that starts after this minislot might not end within the dynamic segment. A
    // longer maximum payload therefore needs an earlier limit, and more minislots allow a later
    // one.
    bool Calc_pLatestTx(bool set);
    void Calc_pLatestTx_byLatestDynamicTrStart(bool set);
    void Calc_LatestDynamicTrStart(bool set);

    // Bounds that only the constraint check needs
    bool Calc_gAssumedPrecision_Max2(bool set);
    // A false result matters to the check: the constraint is passed over when its bound is
    // missing, so a parameter that it leaves unmarked has not necessarily met it.
    bool Calc_gAssumedPrecision_Min2(bool set);
    bool Calc_gAssumedPrecision_Min(bool set);
    bool Calc_gdMacrotick_Max3(bool set);
    bool Calc_gdMacrotick_Min3(bool set);
    bool Calc_gdMacrotick_Max(bool set);
    bool Calc_gdMacrotick_Min(bool set);
    bool Calc_gMacroPerCycle_Check(bool set);
    bool Calc_gMacroPerCycle_Check2(bool set);
    bool Calc_pMicroPerCycle_Min(bool set);
    bool Calc_gOffsetCorrectionMax_Min(bool set);
    bool Calc_gOffsetCorrectionStart_2_Max(bool set);
    bool Calc_gOffsetCorrectionStart_2_Min(bool set);
    bool Calc_gdActionPointOffset_Lazy(bool set);
    bool Calc_gdStaticSlot_Min(bool set);
    bool Calc_adRemOffsetCalculation_Min(bool set);
    bool Calc_pExternOffsetCorrection_Max(bool set);
    bool Calc_pExternRateCorrection_Max(bool set);
    bool Calc_pMicroInitialOffset_A_Max(bool set);
    bool Calc_pMicroInitialOffset_B_Max(bool set);
    bool Calc_vLineLength_Max(bool set);
    bool Calc_vNumStars_Max(bool set);

    // Each appends the formula of a constraint, with the values of the set.
    void GetFormula_vNumStars_Max(bool set, std::string& text) const;
    // These functions are const and only show what the set holds at the time of the call, so a
    // bound has to be calculated before its formula is asked for. As they append, the caller has
    // to clear a text that is used again.
    void GetFormula_vLineLength_Max(bool set, std::string& text) const;
    void GetFormula_cdCASRxLowMin(bool set, std::string& text) const;
    void GetFormula_gdMaxPropagationDelay(bool set, std::string& text) const;
    void GetFormula_gAssumedPrecision_Min2(bool set, std::string& text) const;
    void GetFormula_gAssumedPrecision_Max2(bool set, std::string& text) const;
    void GetFormula_gdMacrotick_Min3(bool set, std::string& text) const;
    void GetFormula_gdMacrotick_Max3(bool set, std::string& text) const;
    void GetFormula_gdMacrotick_Min(bool set, std::string& text) const;
    void GetFormula_gdMacrotick_Max(bool set, std::string& text) const;
    void GetFormula_gdMaxInitializationError(bool set, std::string& text) const;
    void GetFormula_gAssumedPrecision_Min(bool set, std::string& text) const;
    void GetFormula_gdActionPointOffset_Lazy(bool set, std::string& text) const;
    void GetFormula_gdActionPointOffset(bool set, std::string& text) const;
    void GetFormula_gdMinislotActionPointOffset(bool set, std::string& text) const;
    void GetFormula_gdMinislot(bool set, std::string& text) const;
    void GetFormula_gdStaticSlot(bool set, std::string& text) const;
    void GetFormula_gdSymbolWindow(bool set, std::string& text) const;
    void GetFormula_gdStaticSlot_Min(bool set, std::string& text) const;
    void GetFormula_gdMacrotick_Min2(bool set, std::string& text) const;
    void GetFormula_gMacroPerCycle_Check(bool set, std::string& text) const;
    void GetFormula_gMacroPerCycle_Check2(bool set, std::string& text) const;
    void GetFormula_gdDynamicSlotIdlePhase(bool set, std::string& text) const;
    void GetFormula_gNumberOfMinislots(bool set, std::string& text) const;
    void GetFormula_gOffsetCorrectionMax_Min(bool set, std::string& text) const;
    void GetFormula_gOffsetCorrectionMax(bool set, std::string& text) const;
    void GetFormula_adOffsetCorrection(bool set, std::string& text) const;
    void GetFormula_gOffsetCorrectionStart_2(bool set, std::string& text) const;
    void GetFormula_adRemOffsetCalculation(bool set, std::string& text) const;
    void GetFormula_adRemOffsetCalculation_Min(bool set, std::string& text) const;
    void GetFormula_adRemRateCalculation(bool set, std::string& text) const;
    void GetFormula_gdNIT_min(bool set, std::string& text) const;
    void GetFormula_gdNIT_max(bool set, std::string& text) const;
    void GetFormula_gdTSSTransmitter(bool set, std::string& text) const;
    void GetFormula_gdCASRxLowMax(bool set, std::string& text) const;
    void GetFormula_gdWakeupSymbolTxIdle(bool set, std::string& text) const;
    void GetFormula_gdWakeupSymbolTxLow(bool set, std::string& text) const;
    void GetFormula_gdWakeupSymbolRxIdle(bool set, std::string& text) const;
    void GetFormula_gdWakeupSymbolRxLow(bool set, std::string& text) const;
    void GetFormula_gdWakeupSymbolRxWindow(bool set, std::string& text) const;
    void GetFormula_gOffsetCorrectionStart_2_Min(bool set, std::string& text) const;
    void GetFormula_gOffsetCorrectionStart_2_Max(bool set, std::string& text) const;
    void GetFormula_pdAcceptedStartupRange(bool set, std::string& text) const;
    void GetFormula_pClusterDriftDamping(bool set, std::string& text) const;
    void GetFormula_pMicroPerCycle(bool set, std::string& text) const;
    void GetFormula_pMicroPerCycle_Min(bool set, std::string& text) const;
    void GetFormula_pRateCorrectionOut(bool set, std::string& text) const;
    void GetFormula_pOffsetCorrectionOut(bool set, std::string& text) const;
    void GetFormula_pExternRateCorrection_Max(bool set, std::string& text) const;
    void GetFormula_pExternOffsetCorrection_Max(bool set, std::string& text) const;
    void GetFormula_pdMaxDrift(bool set, std::string& text) const;
    void GetFormula_pdListenTimeout(bool set, std::string& text) const;
    void GetFormula_pDecodingCorrection(bool set, std::string& text) const;
    void GetFormula_pMacroInitialOffset_A(bool set, std::string& text) const;
    void GetFormula_pMacroInitialOffset_B(bool set, std::string& text) const;
    void GetFormula_pMicroInitialOffset_A(bool set, std::string& text) const;
    void GetFormula_pMicroInitialOffset_B(bool set, std::string& text) const;
    void GetFormula_pMicroInitialOffset_A_Max(bool set, std::string& text) const;
    void GetFormula_pMicroInitialOffset_B_Max(bool set, std::string& text) const;
    void GetFormula_pLatestTx(bool set, std::string& text) const;

private:
    // The four overrides are private here but can still be called through the base class that
    // declares them, since access is checked against the static type.
    void SetRegisterValuesMotIP(VFlexRayController& model, bool set) override;
    void GetRegisterValuesMotIP(VFlexRayController& model, bool set) override;
    void SetRegisterValuesERay(VFlexRayController& model, bool set) override;
    void GetRegisterValuesERay(VFlexRayController& model, bool set) override;

    void StoreFromRegister(bool set, ParamId id, double value);
    // Here the model is the source and the value set changes; `WriteRegisterFields` goes the other
    // way and is const, as it changes the model alone.
    void ReadRegisterField(const VFlexRayController& model, bool set, const TRegisterField& field);
    /// Puts in the parameters that are present; a register with none of them is left unset.
    void WriteRegisterFields(VFlexRayController& model, bool set, std::span<const TRegisterField> fields,
                             bool keepOtherBits) const;
    void ReadMotCycleLength(const VFlexRayController& model, bool set);
    void ReadMotPhysicalLayer(const VFlexRayController& model, bool set);
    void CompleteForMotRegisters(bool set);

    // What a step does whatever the calculator's flags say.
    static constexpr VCalcStep::TMode kAsFlagsSay{};
    // With the calculator's flags off, such a step needs its inputs to be present and still keeps
    // a present target.
    static constexpr VCalcStep::TMode kAlwaysChecked{.mbCheckInputs = true};
    // Replaces a present target. Absent inputs are used as they are, unless the calculator's own
    // flag asks for the check.
    static constexpr VCalcStep::TMode kOverwriting{.mbOverwrite = true};
    // Replaces a present target, but only from inputs that are present, so a gap among them leaves
    // the old value standing.
    static constexpr VCalcStep::TMode kCorrection{.mbCheckInputs = true, .mbOverwrite = true};

    // The step gets its own copy of the flags. Changing them on the calculator affects the steps
    // made afterwards, not one that is already running.
    VCalcStep Step(bool set, ParamId target, VCalcStep::TMode always = kAsFlagsSay);
    // Asks the virtual getter and not the member, so an override in a derived class decides here
    // as well.
    bool UsesSpecFormulas() const { return GetSpecMode() == kSpecMode21RevA; }

    /// Stores a calculated value or, in proposal mode, a proposal.
    void StoreResult(bool set, ParamId id, double value);
    /// Does nothing to a value that is present.
    void FillDefault(bool set, ParamId id, double value);
    /// The value becomes 0; the other status bits stay.
    void MarkAbsent(bool set, ParamId id);
    void Give(bool set, std::initializer_list<std::pair<ParamId, double>> values);
    bool ArePresent(bool set, std::initializer_list<ParamId> ids) const;

    void MaximizeNIT(bool set);
    void SearchSmallestNIT(bool set);
    void RecalculateRemainingCalculations(bool set);
    /// The dynamic segment also gets the macroticks between its last minislot and the symbol window.
    void ExtendDynamicSegmentToSymbolWindow(bool set);

    struct TConstraint;
    // The constraints belong to the class and not to one calculator. A span owns nothing, so the
    // table behind it has to outlive the call.
    static std::span<const TConstraint> Constraints();
    bool CheckConstraints(bool set, bool report, uint32_t conditions);

    // Its members all start as false: inputs are not checked, present targets are kept, and
    // results go to the value set.
    VCalcStep::TMode mStepMode;
    TDMACalcMode mCalcMode = kCalcModeStandard;
    TDMASpecMode mSpecMode = kSpecMode21RevA;
};
