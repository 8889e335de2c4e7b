/*
 * Carries the PDUs found in one event, together with the queries by which the trace lays them out
 * and shows them as sublines. A description takes its entries over at construction and afterwards
 * gives only const access to them. Its virtual queries return false and leave their output
 * arguments untouched, so a derived class overrides just those it can answer.
 */
#pragma once

#include "QzFrameworks/Trace/ITraceLine.h"

#include <span>
#include <vector>

struct VSymbolListItem;

/// One PDU that the host's PDU layer has found in an event.
struct VPDUDescriptionEntry
{
    bool IsValid() const { return mbValid; }
    bool IsUpdated() const { return mbUpdated; }
    uint32_t GetId() const { return mId; }
    uint16_t GetAppChannel() const { return mAppChannel; }
    uint8_t GetDirection() const { return mDirection; }
    int64_t GetTimeNS() const { return mTimeNS; }
    // Points into mData, so it is valid only while the entry lives and mData is not resized.
    // Without data it may be null; check GetByteCount() first.
    const uint8_t* GetPDUData() const { return mData.data(); }
    uint32_t GetByteCount() const { return static_cast<uint32_t>(mData.size()); }

    bool mbValid = true;
    bool mbUpdated = true;
    uint32_t mId = 0;
    uint16_t mAppChannel = 0;
    uint8_t mDirection = 0;
    int64_t mTimeNS = 0;
    std::vector<uint8_t> mData{};
};

/// The PDUs in one event, which are also its sublines. The base has no answer for the trace.
class VPDUDescription
{
public:
    // Lets a function that returns a reference answer "no PDUs" without owning a description.
    static const VPDUDescription& Empty()
    {
        static const VPDUDescription sEmpty;
        return sEmpty;
    }

    explicit VPDUDescription(std::vector<VPDUDescriptionEntry> entries = {}) : mEntries(std::move(entries)) {}
    virtual ~VPDUDescription() = default;

    // The span refers to mEntries and must not outlive the description.
    std::span<const VPDUDescriptionEntry> GetEntries() const { return mEntries; }
    uint32_t GetSize() const { return static_cast<uint32_t>(mEntries.size()); }
    bool IsEmpty() const { return mEntries.empty(); }

    virtual bool SublineGetLayout(const VTraceSublineInfo&, SublineLayout&) const { return false; }
    virtual bool SublineGetItem(const VTraceSublineInfo&, SublineColumn, VTraceControlLineItem&) const { return false; }
    virtual bool SublineGetDisplayAttributes(const VTraceSublineInfo&, VTraceDisplayAttributes&) const { return false; }
    virtual bool GetDataHighlightingInformationForContainer(const std::set<TSublinePath>& /*selected*/,
                                                            SignalSortCriterion, std::set<uint32_t>& /*bytes*/,
                                                            std::span<const uint8_t> /*payload*/) const
    {
        return false;
    }
    virtual bool GetSymbolicPDU(const TSublinePath&, VSymbolListItem&) const { return false; }

private:
    std::vector<VPDUDescriptionEntry> mEntries;
};
