#pragma once

#include "QzUtils/Types.h"

#include <cstdint>
#include <set>
#include <vector>

class ITraceDetailViewContent;
class ITraceRuntime;
struct VTraceControlLineItem;
struct VTraceDisplayAttributes;

enum class TraceColumn : int32_t
{
    kTime = 0,
    kChannel = 1,
    kId = 2,
    kName = 3,
    kDirection = 5,
    kLength = 6,
    kData = 7,
    kSourceAddress = 9,
    kTargetAddress = 10,
    kSecondTime = 12,
    kEventKind = 16,
    kFrameState = 17,
    kCycle = 18,
    kFrameStateBits = 19,
    kSegment = 20,
    kSync = 22,
    kNM = 25,
    kHeaderCrc = 26,
    kDate = 28,
    kTimeOfDay = 29,
    kTimeDifference = 30,
    kSenderNodes = 31,
    kBusName = 32,
    kDatabase = 33,
    kCounter = 34,
    kStartOfFrame = 35,
    kFrameCrc = 39,
    kSpy = 40,
    kStartup = 41,
    kUpdateBit = 42,
    kReservedBit = 43,
    kService = 44,
    kDataText = 50,
    kBusType = 55,
    kComment = 59,
};

enum class SublineColumn : int32_t
{
    kName = 0,
    kValue = 1,
    kUnit = 2,
};

enum class SublineLayout : int32_t
{
    kNone = -1,
    kDefault = 0,
    kSignal = 1,
    kRawData = 3,
    kNmVector = 6,
    kValueWithUnit = 7,
    kText = 8,
};

enum class SignalSortCriterion : int32_t
{
    kDatabaseOrder = 0,
    kByName = 1,
    kByPosition = 2,
};

/// The index of a subline, then that of the subline below it, and so on.
using TSublinePath = std::vector<uint32_t>;

struct VTraceSublineInfo
{
    TSublinePath mPath;
    int32_t mLevel = 0;
    SignalSortCriterion mSortCriterion = SignalSortCriterion::kDatabaseOrder;
};

/// What the trace window asks of one of its lines. Operations that fill something answer whether they did.
class ITraceLine
{
public:
    virtual VBool GetDisplayAttributes(VTraceDisplayAttributes& attributes) const = 0;
    virtual VBool GetItem(TraceColumn column, VTraceControlLineItem& item) const = 0;

    virtual VBool HasSublines(int32_t /*level*/) const { return kFalse; }
    virtual uint32_t GetSublineCount(int32_t /*level*/) const { return 0; }
    virtual SublineLayout SublineGetLayout(const VTraceSublineInfo&) const { return SublineLayout::kDefault; }
    virtual VBool SublineGetItem(const VTraceSublineInfo&, SublineColumn, VTraceControlLineItem&) const
    {
        return kFalse;
    }
    virtual VBool SublineHasSublines(const VTraceSublineInfo&) const { return kFalse; }
    virtual uint32_t SublineGetSublineCount(const VTraceSublineInfo&) const { return 0; }
    virtual VBool SublineGetDisplayAttributes(const VTraceSublineInfo&, VTraceDisplayAttributes&) const
    {
        return kFalse;
    }

    virtual void GetDetailViewContent(ITraceDetailViewContent&) const {}
    virtual VBool ShallBeShown(ITraceRuntime&) { return kTrue; }
    virtual bool ColumnSupportsByteColoring(TraceColumn) const { return false; }
    /// Adds the indices of the payload bytes that belong to the selected sublines.
    virtual VBool GetDataHighlightingInformation(const std::set<TSublinePath>& /*selected*/, SignalSortCriterion,
                                                 std::set<uint32_t>& /*bytes*/) const
    {
        return kFalse;
    }

    virtual ~ITraceLine() = default;
};
