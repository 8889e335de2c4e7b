#pragma once

#include "ANLYZ/CHIPCFG/FlexRayChipSettings.h"
#include "ANLYZ/CHIPCFG/FlexRayDriverConfig.h"
#include "ANLYZ/FlexRay/ChipConfig/FibexCCParams.h"

struct FLEXRAYHW;
struct FrNicConf;

/// The configuration of the communication controller of one FlexRay channel.
class VFlexRayChipCfg : public VFlexRayDriverConfig
{
public:
    using VFlexRayCCName = VFibexCCParams::VFlexRayCCName;

    // Every default construction reads these two again from the ini files.
    /// Bit n allows hardware type n.
    static uint32_t mFrAllowedHw;
    static bool mbAllowCHIExport;
    static const char* const mFrTrigIONamespace;

    VFlexRayChipCfg();

    virtual std::string GetSelectedDatabase() const { return mSelectedDatabase; }
    void SetSelectedDatabase(const std::string& name) { mSelectedDatabase = name; }

    /// Has the databases count as not yet loaded.
    void Init() { mbDBLoadDone = false; }
    using VFlexRayDriverConfig::Init;

    /// A type that is not allowed changes nothing.
    void SetHwType(VFrHwType type);
    void SetHwTypeFromPersistence(VFrHwType type);
    void GetDefaultHwTypeFromIni();
    void PutDefaultHwTypeToIni() const;
    static uint32_t GetFrHwUseFromIni();
    static bool UseFrQv5000();

    // The settings of one hardware type. For a type that does not exist, the setters do nothing and the getters give
    // 0 or the record of a new configuration.
    uint32_t GetHwSubType(VFrHwType type) const { return SettingsOf(type).mHwSubType; }
    void SetHwSubType(VFrHwType type, uint32_t subType);
    int32_t GetFlags(VFrHwType type) const { return SettingsOf(type).mFlags; }
    void SetFlags(VFrHwType type, int32_t flags);
    int32_t GetHwMode(VFrHwType type) const { return SettingsOf(type).mHwMode; }
    int32_t GetHwMode() const { return GetHwMode(GetHwType()); }
    void SetHwMode(VFrHwType type, int32_t mode);
    void SetHwMode(int32_t mode) { SetHwMode(GetHwType(), mode); }
    int32_t GetMaxHwMode(VFrHwType type) const { return SettingsOf(type).mHwModeCount; }
    int32_t GetMaxHwMode() const { return GetMaxHwMode(GetHwType()); }
    std::string GetHwModeString(VFrHwType type, int32_t mode) const;
    std::string GetHwModeString() const { return GetHwModeString(GetHwType(), GetHwMode()); }
    /// Leaves the record alone for a type that does not exist.
    void GetTrigOutCondition(VFrHwType type, VNsFlexRay::VFrTrigOutEx& condition) const;
    void SetTrigOutCondition(VFrHwType type, const VNsFlexRay::VFrTrigOutEx& condition);
    void GetColdstartSetup(VFrHwType type, VIFlexRayColdstartSetup& setup) const;
    void SetColdstartSetup(VFrHwType type, const VIFlexRayColdstartSetup& setup);
    void GetKeySlotConfig(VFrHwType type, int32_t index, VIFlexRayKeySlotConfig& config) const;
    void SetKeySlotConfig(VFrHwType type, int32_t index, const VIFlexRayKeySlotConfig& config);
    int32_t GetSampleDistance() const { return 0; }

    /// The word of that index among the first 49 characters, or null. It is valid until the next call.
    static char* GetIdxStr(int32_t index, const char* words);

    bool GetTxRqEvents() const { return mbTxRqEvents; }
    void SetTxRqEvents(bool on) { mbTxRqEvents = on; }
    bool GetAutoRestart() const { return mbAutoRestart; }
    void SetAutoRestart(bool on) { mbAutoRestart = on; }
    bool GetTxAck() const { return mbTxAck; }
    void SetTxAck(bool on) { mbTxAck = on; }
    bool ShowDiffsForCCParam() const { return mbShowDiffsForCCParam; }
    void SetShowDiffsForCCParam(bool on) { mbShowDiffsForCCParam = on; }
    bool GetShowNullFrames() const { return mbShowNullFrames; }
    void SetShowNullFrames(bool on) { mbShowNullFrames = on; }
    bool GetDispatchPDU() const { return mbDispatchPDU; }
    void SetDispatchPDU(bool on) { mbDispatchPDU = on; }

    bool GetSendWakeup() const { return mbSendWakeup; }
    void SetSendWakeup(bool on) { mbSendWakeup = on; }
    uint16_t GetWakeupCount() const { return mWakeupCount; }
    void SetWakeupCount(uint16_t count) { mWakeupCount = count; }
    uint16_t GetWakeupTxIdle() const { return mWakeupTxIdle; }
    void SetWakeupTxIdle(uint16_t bits) { mWakeupTxIdle = bits; }
    uint16_t GetWakeupTxLow() const { return mWakeupTxLow; }
    void SetWakeupTxLow(uint16_t bits) { mWakeupTxLow = bits; }
    uint16_t GetWakeupMask() const { return mWakeupMask; }
    void SetWakeupMask(uint16_t mask) { mWakeupMask = mask; }

    uint32_t GetCfgFlags() const { return mCfgFlags; }
    void SetCfgFlags(uint32_t flags) { mCfgFlags = flags; }
    void SetCfgFlag(uint32_t mask) { mCfgFlags |= mask; }
    void ClearCfgFlag(uint32_t mask) { mCfgFlags &= ~mask; }
    bool HasCfgFlag(uint32_t mask) const { return (mCfgFlags & mask) != 0; }

    /// The layout version of the section that was read last.
    int32_t GetPersitenceVersionRead() const { return mPersistenceVersionRead; }
    void SetPersitenceVersionRead(int32_t version) { mPersistenceVersionRead = version; }

    /// The database node whose controller parameters the channel uses.
    VFlexRayCCName& GetNodeSelected() { return mNodeSelected; }
    const VFlexRayCCName& GetNodeSelected() const { return mNodeSelected; }
    VFibexCCParams& GetFibexParams() { return mFibexParams; }
    const VFibexCCParams& GetFibexParams() const { return mFibexParams; }
    bool GetLocalParamEqualityPropertyOfDBNodes() const { return mbLocalParamEquality; }
    void SetLocalParamEqualityPropertyOfDBNodes(bool equal) { mbLocalParamEquality = equal; }
    bool IsFibexLoaded() const { return mbFibexLoaded; }
    void SetFibexLoaded(bool loaded) { mbFibexLoaded = loaded; }
    bool IsDBLoadDone() const { return mbDBLoadDone; }
    void SetDBLoadDone(bool done) { mbDBLoadDone = done; }
    bool IsInitialDBLoad() const { return mbInitialDBLoad; }
    void SetInitialDBLoad(bool initial) { mbInitialDBLoad = initial; }
    bool IsFirstDBLoadCall() const { return mbFirstDBLoadCall; }
    void SetFirstDBLoadCall(bool first) { mbFirstDBLoadCall = first; }

    /// Selects the channel's first database unless the selected one is still on the channel, and loads its values.
    /// Like the next two, it answers whether cluster values could be read.
    bool UpdateDB(int32_t clusterNo);
    bool ReadDbParams(int32_t clusterNo);
    /// Selects and loads a node of the databases, counted from 1; 0 stands for none.
    bool ReadDbParams(int32_t clusterNo, uint32_t nodeNumber);
    /// Completes the manual values of a configuration from before layout 50 with those of the database.
    void IinitializeManualFromDBParameters();

    /// The first check before a measurement. It may replace the set-up by one that needs no cluster parameters. False
    /// when the database's values are missing or the user has taken the replacement.
    bool CheckForClusterParamsLoaded(uint16_t appChannel);
    // The other two checks. With `messageBox` they only show their result; otherwise they report it and offer to run
    // on manual values filled from the database. They are false for a faulty set even when the offer is taken.
    /// Compares the timing of the database set with what the database says.
    bool VerifyFibexCCConsistency(uint16_t appChannel, bool messageBox, bool& manualSetTaken);
    /// Checks a value set against the protocol's constraints and ranges.
    bool VerifyFlexRayParameterConsistency(uint16_t appChannel, bool set, bool messageBox, bool& manualSetTaken);
    /// Takes back what the checks have changed for one measurement. Always true.
    bool UndoFlexRayConfigChangesAtMeasurementStop();

    // The triggers of the interface. An output index other than 0 to 2 is ignored. Storing a record defines no
    // system variable.
    void GetTrigOutConditionQv(int32_t index, VNsFlexRay::VFrTrigOutQv& trigger) const;
    void SetTrigOutConditionQv(int32_t index, const VNsFlexRay::VFrTrigOutQv& trigger);
    void GetTrigInConditionQv(VNsFlexRay::VFrTrigInQv& trigger) const { trigger = mTrigIn; }
    void SetTrigInConditionQv(const VNsFlexRay::VFrTrigInQv& trigger) { mTrigIn = trigger; }
    /// Defines, renames or removes the trigger's system variable, and gives an enabled trigger without a name its
    /// default name. The record is not stored.
    void ConfigureTrigOutSysVarQv(int32_t index, VNsFlexRay::VFrTrigOutQv& trigger, int32_t appChannel);
    void ConfigureTrigInSysVarQv(VNsFlexRay::VFrTrigInQv& trigger, int32_t appChannel);
    /// Removes the trigger variables of all channels.
    static void DeleteTrigIONamespace();
    static const char* GetFrTrigIONamespace() { return mFrTrigIONamespace; }

    // The way to and from the driver-level structure. A null structure is ignored; only it gives false.
    void WriteToFrStruct(FLEXRAYHW* frstruct);
    bool ReadFromFrStruct(const FLEXRAYHW* frstruct, VFlexRayControllerSet& controllers);
    void WriteControllerToFrStruct(const VFlexRayController& model, int32_t type, FLEXRAYHW* frstruct) const;
    static void WriteProtocolControllerToFrStruct(const VFlexRayTDMACalculator& calculator, FLEXRAYHW* frstruct);
    static void ReadProtocolControllerFromFrStruct(VFlexRayTDMACalculator& calculator, const FLEXRAYHW* frstruct);

    // For the host's set-up dialogs, which keep the parameters (Prot), the registers (CC) and the structure in step.
    bool CreateFRCCParamsFromCC(FLEXRAYHW& frstruct, VFrHwType type, VFlexRayControllerSet& controllers) const;
    bool CreateFRCCParamsFromProt(FLEXRAYHW& frstruct, VFlexRayControllerSet& controllers);
    bool CreateFRProtocolParamsFromCC(FLEXRAYHW& frstruct, VFlexRayControllerSet&);
    bool CreateAllFRCCParamsFromCC(FLEXRAYHW&, VFlexRayControllerSet&) { return true; }
    bool UpdateFRCCParams(VFrHwType, FLEXRAYHW& frstruct, VFlexRayControllerSet& controllers);
    bool UpdateProtocolController(VFlexRayControllerSet& controllers);
    bool WriteFRCCParamsToProt(FLEXRAYHW& frstruct, VFlexRayControllerSet& controllers);
    bool WriteFRProtocolParamsToCC(FLEXRAYHW&, VFlexRayControllerSet&) { return true; }

private:
    static constexpr int kMaxTriggerChannel = 32;
    /// The input follows the outputs.
    static constexpr int kTrigInIndex = VNsFlexRay::kTrigOutCount;

    /// How the node whose values are loaded is found. A named node that is gone always gives way to the first one.
    enum class NodeChoice
    {
        /// The named one, else one with the name of an analysis tool. The selection stays.
        kKeepSelection,
        /// The same, else the first. It becomes the selected one.
        kFallBackToFirst,
        /// The named one only. It becomes the selected one.
        kGiven,
    };

    /// The set-up that a check at measurement start has replaced.
    struct TSetupBackup
    {
        VFrHwType mHwType = VNsFlexRay::kFlexRay_HW_Undefined;
        /// That of kFlexRay_HW_Qv, the only type that has one.
        int32_t mOpMode = VNsFlexRay::kFlexRay_OpMode_Normal;
        double mBaudrate = -1.0;
        PhysicalLayerType mPhysicalLayer = kPhysicalLayerElectrical;
        VFlexRayCCName mNode;
        bool mbDirty = false;
    };

    /// A flag that stays with its object: a copy starts without it, and an assignment leaves it alone.
    struct TOwnFlag
    {
        TOwnFlag() = default;
        TOwnFlag(const TOwnFlag&) {}
        TOwnFlag& operator=(const TOwnFlag&) { return *this; }

        bool mbSet = false;
    };

    void LoadIniSettings();
    void InitHwTypeSettings();
    void InitTriggers();
    const VFrHwTypeSettings& SettingsOf(VFrHwType type) const;
    bool ReadNodeList(int32_t clusterNo);
    bool ReadFibexParams(int32_t clusterNo, const VFlexRayCCName& node, bool set, NodeChoice choice);
    bool ReadControllerParams(VFibexCCParams& record, VFlexRayCCName node, NodeChoice choice, bool& firstNodeUsed);
    void InitCalculator(bool set);
    bool IsAsynchronous() const;
    bool SwitchToManualFibexValues();
    std::string ListMissingManualParameters();
    bool OfferAsynchronousSetup(const std::string& text);
    void SwitchToAsynchronousSetup(double baudrate);
    void BackUpSetup();
    void BackUpNodeAndDirtyFlag();
    void ConfigureSysVar(int32_t appChannel, int32_t index, bool enabled, std::string& name);
    void WriteHwTypeToFrStruct(VFrHwType type, FLEXRAYHW& frstruct, VFlexRayControllerSet& controllers) const;
    void ReadHwTypeFromFrStruct(VFrHwType type, const FrNicConf& entry, VFlexRayController& model);

    /// For each application channel, the names under which this object has defined the triggers' variables.
    std::array<std::array<std::string, kTrigInIndex + 1>, kMaxTriggerChannel> mDefinedSysVars;
    std::vector<VFlexRayCCName> mNodeList;
    bool mbLocalParamEquality = false;
    VFlexRayCCName mNodeSelected;
    bool mbShowFibexCalculation = false;
    bool mbExchangePhysicalLayer = false;
    VFibexCCParams mFibexParams;
    bool mbTxRqEvents = false;
    bool mbAutoRestart = true;
    bool mbTxAck = true;
    bool mbShowDiffsForCCParam = false;
    bool mbShowNullFrames = false;
    bool mbDispatchPDU = false;
    bool mbSendWakeup = false;
    uint16_t mWakeupCount = 0;
    uint16_t mWakeupTxIdle = 0;
    uint16_t mWakeupTxLow = 0;
    uint16_t mWakeupMask = 1;
    std::array<uint8_t, 2> mProtocolDescBytes{7, 15};
    int32_t mProtocolDescWord = 23;
    std::string mProtocolHeadline;
    std::string mProtocolFileExtension;
    std::array<VFrHwTypeSettings, VNsFlexRay::kHwTypeCount> mHwSettings;
    std::array<VNsFlexRay::VFrTrigOutQv, VNsFlexRay::kTrigOutCount> mTrigOut;
    VNsFlexRay::VFrTrigInQv mTrigIn;
    bool mbRestoreDbSettingsAtStop = false;
    bool mbFibexLoaded = false;
    TOwnFlag mUndoSetupAtStop;
    TSetupBackup mSetupBackup;
    int32_t mPersistenceVersionRead = 0;
    bool mbDBLoadDone = false;
    bool mbInitialDBLoad = true;
    bool mbFirstDBLoadCall = true;
    uint32_t mCfgFlags = 0;
    std::string mSelectedDatabase;
};
