#pragma once

#include "ANLYZ/FlexRay/TP2/FrTPEvent.h"
#include "QzFrameworks/TP2/FlexRayTP2Obs.h"
#include "QzFrameworks/Trace/TraceLineItem.h"
#include "QzUtils/Text.h"
#include "support/EventBuilders.h"

#include <map>

using FlexRayTP2Obs::EventKind;
using FlexRayTP2Obs::TextItem;

struct TTPFields
{
    EventKind mKind = EventKind::kMessage;
    FlexRayTP2Obs::TAddress mAddress{};
    bool mbFirstIsSource = true;
    uint8_t mAppChannel = 1;
    std::vector<uint8_t> mData{};
    std::map<TextItem, std::string> mTexts{};
    std::vector<std::string> mSublines{};
    std::optional<uint8_t> mSegmentValue{};
    bool mbForGroup = false;
    uint8_t mDirection = kDirectionRx;
};

/// Its texts end in "h" when they are asked for in hexadecimal.
class VScriptedTPEvent final : public FlexRayTP2Obs::IEvent
{
public:
    explicit VScriptedTPEvent(TTPFields fields) : mFields(std::move(fields)) {}

    const FlexRayTP2Obs::TAddress& GetAddress() const override { return mFields.mAddress; }
    bool IsFirstAddressSource() const override { return mFields.mbFirstIsSource; }
    EventKind GetKind() const override { return mFields.mKind; }
    uint8_t GetAppChannel() const override { return mFields.mAppChannel; }
    uint32_t GetLength() const override { return static_cast<uint32_t>(mFields.mData.size()); }
    std::span<const uint8_t> GetData(size_t maxCount) const override
    {
        return std::span(mFields.mData).first(std::min(maxCount, mFields.mData.size()));
    }
    int32_t GetText(TextItem item, bool hex, std::span<char> buffer) const override
    {
        return mFields.mTexts.contains(item) ? Write(mFields.mTexts.at(item), hex, buffer) : -1;
    }
    int32_t GetSublineText(uint32_t index, bool hex, std::span<char> buffer) const override
    {
        return index < mFields.mSublines.size() ? Write(mFields.mSublines[index], hex, buffer) : 0;
    }
    uint32_t GetSublineCount(int32_t) const override { return static_cast<uint32_t>(mFields.mSublines.size()); }
    std::optional<uint8_t> GetSegmentValue() const override { return mFields.mSegmentValue; }
    bool IsForGroup() const override { return mFields.mbForGroup; }
    uint8_t GetDirection() const override { return mFields.mDirection; }

private:
    static int32_t Write(const std::string& text, bool hex, std::span<char> buffer)
    {
        return static_cast<int32_t>(CopyText(buffer, hex ? text + "h" : text));
    }

    TTPFields mFields;
};

/// A TP event with its record, as the sink would build it.
template <class TEvent, VEventType kType>
struct TBuiltEvent
{
    explicit TBuiltEvent(const TTPFields& fields,
                         const TFrameFields& frame = {.mSlot = 5, .mCycle = 9, .mData = {1, 2}},
                         VAnlyzEventData* data = nullptr)
        : mRecord(MakeFrameRecord(frame), *std::make_shared<VScriptedTPEvent>(fields), kType), mEvent(&mRecord, data)
    {
    }

    VIFrTPEvent mRecord;
    TEvent mEvent;
};

using TAtom = TBuiltEvent<VFrTPAtom, kFlexRayTPAtomEvent>;
using TMessage = TBuiltEvent<VFrTPEvent, kFlexRayTPMessageEvent>;

/// "none" when the column does not apply.
inline std::string Cell(const VGeneralEvent& event, TraceColumn column)
{
    VTraceControlLineItem item;
    return event.GetItem(column, item) ? item.ToString() : "none";
}

/// The host's observer library for as long as it lives. It answers every frame with the scripted events.
class VScriptedTP2 final : public FlexRayTP2Obs::IAccess, public FlexRayTP2Obs::IObserver
{
public:
    VScriptedTP2() { SetFlexRayTP2ObsAccess(this); }
    ~VScriptedTP2() { SetFlexRayTP2ObsAccess(nullptr); }

    IObserver* CreateObserver(FlexRayTP2Obs::TEventSink<FlexRayTP2Obs::IEvent>& sink, uint32_t) override
    {
        mSink = &sink;
        mCalls.push_back("create");
        return this;
    }
    void ReleaseObserver(IObserver*) override { mCalls.push_back("release"); }

    bool ProcessFrame(const FlexRayTP2FrameInfo& frame, FlexRayTP2FrameCookie& cookie) override
    {
        mFrames.push_back(frame);
        mPduIndices.push_back(cookie.mPduIndex);
        if (frame.mId == mForeignId)
            return false;
        for (const TTPFields& fields : mEvents)
            mSink->OnEvent(*std::make_shared<VScriptedTPEvent>(fields), &cookie);
        return true;
    }
    void AddConnection(const FlexRayTP2Obs::TParameterSet&, uint8_t appChannel, bool requests, bool responses) override
    {
        mCalls.push_back((requests && responses ? "connection " : "half connection ") + std::to_string(appChannel));
    }
    void Initialize() override { mCalls.push_back("initialize"); }
    void SetCycleLength(int64_t microseconds, uint8_t appChannel) override
    {
        mCalls.push_back("cycle " + std::to_string(appChannel) + ": " + std::to_string(microseconds));
    }

    std::vector<TTPFields> mEvents;
    /// The slot or PDU that is no TP2 traffic.
    uint32_t mForeignId = 0;

    FlexRayTP2Obs::TEventSink<FlexRayTP2Obs::IEvent>* mSink = nullptr;
    std::vector<std::string> mCalls;
    std::vector<FlexRayTP2FrameInfo> mFrames;
    std::vector<int64_t> mPduIndices;
};
