/*
 * Holds what the databases say about one cluster and one of its nodes, and hands it out through
 * plain getters. A caller sets the cluster number, reads the cluster by network name and then the
 * node by ECU or controller name; the two reads fill separate parts and do not depend on each
 * other's results. The getters never go to a database, so before a read they return the defaults
 * of the value structs. A node search also leaves values gathered over the nodes it passed, which
 * have getters of their own.
 */
#pragma once

#include "ANLYZ/FlexRay/ChipConfig/FibexValues.h"
#include "ANLYZ/FlexRay/ProtocolParameters/WriteLevelFilter.h"

#include <vector>

namespace VERudIva
{
// A declaration is enough, as the class only takes a reference to it; the users of this header
// need not include the database's attributes.
struct TControllerAttributes;
}

/// The cluster and node parameters of one channel as the databases give them. The record holds copies, so it stays
/// valid when the databases are unloaded; a text that they lack is empty.
class VFibexCCParams
{
public:
    /// Names a node: an ECU with a FlexRay controller.
    struct VFlexRayCCName
    {
        // As a search key it may be empty only if it is not to be matched; otherwise the search
        // fails before it visits a node.
        std::string mEcuName{};
        std::string mControllerName{};

        // Compares both names with regard to case, unlike a search, which can be told to ignore
        // it.
        bool operator==(const VFlexRayCCName&) const = default;
    };

    VFibexCCParams();

    /// Clears everything but the report writer.
    void Init();

    /// False, and nothing is read, when there is no FlexRay network of that name.
    bool readFibexClusterParams(const std::string& networkName);
    /// Reads the channel's first node whose names match, and spells `node` as the database does. The nodes in front
    /// of it, or all when none matches or no name is to be matched, go into the values gathered over several nodes.
    bool readFibexControllerParams(VFlexRayCCName& node, bool matchEcu, bool matchController, bool ecuCaseSensitive,
                                   bool controllerCaseSensitive);
    /// Lists the channel's nodes and returns their number. Without a node the flag is not written.
    uint32_t getNodeList(std::vector<VFlexRayCCName>& nodes, bool& equalLocalParameters) const;

    // This is the object's own writer and not a copy, so settings made through it hold for the
    // later reads and outlast Init.
    VWriteLevelFilter& GetReportWriter() { return mReportWriter; }

    /// The application channel minus 1.
    int32_t GetClusterNo() const { return mClusterNo; }
    // Has to come before readFibexControllerParams and getNodeList, which take their channel from
    // it: cluster 0 stands for application channel 1. Values that were read earlier are not
    // dropped.
    void SetClusterNo(int32_t clusterNo) { mClusterNo = clusterNo; }

    /// In Mbit/s.
    double GetBaudRate() const;
    // 2 if the cluster uses channels A and B together, 1 for any other channel mask, and 0 before
    // the first read.
    uint32_t GetNoChannels() const { return mCluster.mNoChannels; }
    std::string GetProtocol() const { return mCluster.mProtocol; }
    std::string GetProtocolVersion() const { return mCluster.mProtocolVersion; }
    // Electrical if the database names no type, but optical before the first read, because that is
    // the enumerator with the value 0.
    VFlexRayMediaType GetMediaType() const { return mCluster.mMediaType; }
    uint16_t GetColdStartAttempts() const { return mCluster.mColdStartAttempts; }
    uint16_t GetActionPointOffset() const { return mCluster.mActionPointOffset; }
    uint16_t GetDynamicSlotIdlePhase() const { return mCluster.mDynamicSlotIdlePhase; }
    uint16_t GetMinislot() const { return mCluster.mMinislot; }
    uint16_t GetMinislotActionPointOffset() const { return mCluster.mMinislotActionPointOffset; }
    uint16_t GetNIT() const { return mCluster.mNIT; }
    // 0 if the database gives none, so test it before dividing by it.
    double GetSampleClockPeriod() const { return mCluster.mSampleClockPeriod; }
    uint16_t GetStaticSlot() const { return mCluster.mStaticSlot; }
    uint16_t GetSymbolWindow() const { return mCluster.mSymbolWindow; }
    uint16_t GetTSS() const { return mCluster.mTSS; }
    uint16_t GetListenNoise() const { return mCluster.mListenNoise; }
    uint16_t GetMacroPerCycle() const { return mCluster.mMacroPerCycle; }
    // A 0 in the database is replaced by 1.0 on reading, so this is 0 only before the first read.
    double GetMacrotick() const { return mCluster.mMacrotick; }
    double GetMaxInitializationError() const { return mCluster.mMaxInitializationError; }
    uint16_t GetMaxWithoutClockCorrectionFatal() const { return mCluster.mMaxWithoutClockCorrectionFatal; }
    uint16_t GetMaxWithoutClockCorrectionPassive() const { return mCluster.mMaxWithoutClockCorrectionPassive; }
    uint16_t GetNetworkManagementVectorLength() const { return mCluster.mNetworkManagementVectorLength; }
    uint16_t GetNumberOfMinislots() const { return mCluster.mNumberOfMinislots; }
    uint16_t GetNumberOfStaticSlots() const { return mCluster.mNumberOfStaticSlots; }
    uint16_t GetOffsetCorrectionStart() const { return mCluster.mOffsetCorrectionStart; }
    uint16_t GetPayloadLengthStatic() const { return mCluster.mPayloadLengthStatic; }
    uint16_t GetSyncNodeMax() const { return mCluster.mSyncNodeMax; }
    // No database value stands behind this one: it is -1 after a read and 0 before.
    int16_t GetVotingDelay() const { return mCluster.mVotingDelay; }
    uint16_t GetCycle() const { return mCluster.mCycle; }
    // The wakeup symbol values change only when the database describes a symbol. Otherwise they
    // keep what an earlier read left, or 0 after Init.
    uint16_t GetWakeupSymbolRxIdle() const { return mCluster.mWakeupSymbolRxIdle; }
    uint16_t GetWakeupSymbolRxLow() const { return mCluster.mWakeupSymbolRxLow; }
    uint16_t GetWakeupSymbolTxIdle() const { return mCluster.mWakeupSymbolTxIdle; }
    uint16_t GetWakeupSymbolTxLow() const { return mCluster.mWakeupSymbolTxLow; }
    uint16_t GetWakeupSymbolRxWindow() const { return mCluster.mWakeupSymbolRxWindow; }
    uint16_t GetCASRxLowMax() const { return mCluster.mCASRxLowMax; }
    uint16_t GetCASRxLowMin() const { return mCluster.mCASRxLowMin; }
    // 0 if the database gives none; GetBaudRate then falls back to the stored rate.
    double GetBit() const { return mCluster.mBit; }
    uint16_t GetClusterDriftDampingFactor() const { return mCluster.mClusterDriftDampingFactor; }
    double GetOffsetCorrectionMax() const { return mCluster.mOffsetCorrectionMax; }

    // True once a search has found its node. A search that visits the nodes without a match clears
    // it, although names and other node values of an earlier hit can still be returned by the
    // getters below.
    bool IsControllerLoaded() const { return mbControllerLoaded; }
    std::string GetControllerName() const { return mNode.mControllerName; }
    std::string GetVendorName() const { return mNode.mVendorName; }
    std::string GetChipName() const { return mNode.mChipName; }
    std::string GetTransceiver() const { return mNode.mTransceiver; }
    // The gathering code treats 0xFFFF in this value as not given; here it is passed on unchanged.
    uint16_t GetDynamicPayloadLength() const { return mNode.mDynamicPayloadLength; }
    uint32_t GetTerminationImpedance() const { return mNode.mTerminationImpedance; }
    // Derived from the key slot usage and so true exactly when GetKeySlotUsage returns the startup
    // enumerator.
    bool GetStartupNode() const { return mNode.mbStartupNode; }
    // The ID of the key slot, or 0 if the node has none.
    uint16_t GetSyncSlot() const { return mNode.mSyncSlot; }
    bool GetAllowRedLevelDueToClock() const { return mNode.mbAllowRedLevelDueToClock; }
    uint16_t GetClusterDriftDamping() const { return mNode.mClusterDriftDamping; }
    uint32_t GetListenTimeout() const { return mNode.mListenTimeout; }
    uint16_t GetMaxDrift() const { return mNode.mMaxDrift; }
    // Not taken from the database: true after each node that was read. The same goes for
    // GetSymbolWindowEnable.
    bool GetDynamicSegmentEnable() const { return mNode.mbDynamicSegmentEnable; }
    uint16_t GetExternOffsetCorrection() const { return mNode.mExternOffsetCorrection; }
    uint16_t GetExternRateCorrection() const { return mNode.mExternRateCorrection; }
    uint16_t GetLatestTx() const { return mNode.mLatestTx; }
    uint32_t GetMicroPerCycle() const { return mNode.mMicroPerCycle; }
    uint16_t GetOffsetCorrectionOut() const { return mNode.mOffsetCorrectionOut; }
    uint16_t GetRateCorrectionOut() const { return mNode.mRateCorrectionOut; }
    uint16_t GetSamplesPerMicrotick() const { return mNode.mSamplesPerMicrotick; }
    bool GetSymbolWindowEnable() const { return mNode.mbSymbolWindowEnable; }
    uint16_t GetDelayCompensationA() const { return mNode.mDelayCompensationA; }
    uint16_t GetDelayCompensationB() const { return mNode.mDelayCompensationB; }
    // A channel mask and not an index; channel A's mask stands in when the ECU names no wakeup
    // channel.
    uint32_t GetWakeUpChannel() const { return mNode.mWakeUpChannel; }
    uint16_t GetWakeUpPattern() const { return mNode.mWakeUpPattern; }
    VFlexRayKeySlotUsage GetKeySlotUsage() const { return mNode.mKeySlotUsage; }
    uint16_t GetAllowPassiveToActive() const { return mNode.mAllowPassiveToActive; }
    uint16_t GetAcceptedStartupRange() const { return mNode.mAcceptedStartupRange; }
    uint16_t GetMicroInitialOffsetA() const { return mNode.mMicroInitialOffsetA; }
    uint16_t GetMicroInitialOffsetB() const { return mNode.mMicroInitialOffsetB; }
    // After a search without a match this is the offset that the visited nodes share, or 0 if they
    // differ or give none. After a hit it is the node's own.
    int16_t GetMacroInitialOffsetA() const { return mNode.mMacroInitialOffsetA; }
    int16_t GetMacroInitialOffsetB() const { return mNode.mMacroInitialOffsetB; }
    bool GetSingleSlotEnable() const { return mNode.mbSingleSlotEnable; }
    double GetMicrotick() const { return mNode.mMicrotick; }
    double GetMicroPerMacroNom() const { return mNode.mMicroPerMacroNom; }
    uint16_t GetDecodingCorrection() const { return mNode.mDecodingCorrection; }

    // Counts the nodes visited by the last search, including the one that matched.
    uint32_t GetReadControllers() const { return mGathered.mNodesRead; }
    uint16_t GetMaxClusterDriftDamping() const { return mGathered.mMaxClusterDriftDamping; }
    // Stays at 0xFFFF as long as no visited node gave a value.
    uint16_t GetMinLatestTx() const { return mGathered.mMinLatestTx; }
    uint16_t GetMaxDynamicPayloadLength() const { return mGathered.mMaxDynamicPayloadLength; }

    std::string GetFIBEXVersion() const { return mVersionText; }
    int32_t GetFIBEXMainVersion() const { return mVersion.mMain; }
    int32_t GetFIBEXLowerVersion() const { return mVersion.mLower; }
    int32_t GetFIBEXMinorVersion() const { return mVersion.mMinor; }
    std::string GetFIBEXPatchVersion() const { return mVersion.mPatch; }

private:
    // What a search collects from the nodes that do not match. The common macro offsets are not
    // here, since they are gathered directly in the node values.
    struct TGatheredValues
    {
        uint32_t mNodesRead = 0;
        uint16_t mMaxClusterDriftDamping = 0;
        // Starts at the top of the range so that the first value given is lower and replaces it.
        uint16_t mMinLatestTx = 0xFFFF;
        uint16_t mMaxDynamicPayloadLength = 0;
    };

    // The sum is made without a sign, so that -1 wraps to channel 0 and the largest cluster number
    // does not overflow. The result is cut to 16 bits.
    uint16_t GetAppChannel() const { return static_cast<uint16_t>(static_cast<uint32_t>(mClusterNo) + 1); }
    void Gather(const VERudIva::TControllerAttributes& controller);
    void ExtractFIBEXVersionNumbers();

    VWriteLevelFilter mReportWriter;
    // Filled by name through readFibexClusterParams, whereas the node values beside it are found
    // by channel. Nothing here checks that both come from the same network.
    TFibexClusterValues mCluster;
    TFibexNodeValues mNode;
    TGatheredValues mGathered;
    int32_t mClusterNo = -1;
    bool mbControllerLoaded = false;
    std::string mVersionText;
    TFibexVersion mVersion;
};
