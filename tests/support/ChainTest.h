#pragma once

#include "ANLYZ/FlexRay/Events/FrReceiveMsg.h"
#include "QzFrameworks/Database/DBLibManager.h"
#include "QzFrameworks/Database/NetworkDescription.h"
#include "QzGUIFrameworks/Chain/VAnalysisChain.h"
#include "support/ChannelTiming.h"
#include "support/EventBuilders.h"
#include "support/ModuleTest.h"
#include "support/RecordingSink.h"

#include <fmt/format.h>

/// A module with two channels, one network and an analysis chain that ends in a recording sink.
class ChainTest : public ModuleTest
{
public:
    void SetUp() override
    {
        ModuleTest::SetUp();
        App().SetChannelCount(2);
    }

    static void Load(std::vector<TFrameDescription> frames, std::vector<TPduDescription> pdus = {},
                     std::vector<uint16_t> channels = {1})
    {
        gDBLibManager.Load({{.mName = "Net", .mChannels = channels, .mFrames = frames, .mPdus = pdus}});
    }

    /// "-" for null.
    static std::string NameOf(const VERudIva::IDBObject* object) { return object ? object->GetName() : "-"; }

    /// Appends the nodes and the sink, and starts the measurement.
    template <class... TNodes>
    void StartChain()
    {
        (mChain.Emplace<TNodes>(1), ...);
        mSink = &mChain.Emplace<VRecordingSink>();
        mChain.Start();
    }

    /// Sends a frame or PDU down the chain and tells what arrives.
    Texts Send(VIFrReceiveMsg record)
    {
        mSink->mEvents.clear();
        VFrReceiveMsg event(&record, nullptr);
        mChain.Dispatch(event);
        return DescribeArrivals();
    }

    Texts StopChain()
    {
        mSink->mEvents.clear();
        mChain.Stop();
        return DescribeArrivals();
    }

    const VIFrReceiveMsg& Arrived(size_t index) const { return RecordOf<VIFrReceiveMsg>(*mSink->mEvents.at(index)); }

    VAnalysisChain mChain;
    VRecordingSink* mSink = nullptr;

private:
    /// A frame as "frame", a PDU with its id and its valid bytes: "2048: 1 2".
    Texts DescribeArrivals() const
    {
        Texts texts;
        for (size_t i = 0; i < mSink->mEvents.size(); ++i)
        {
            const VIFrReceiveMsg& msg = Arrived(i);
            texts.push_back(msg.IsPDU() ? fmt::format("{}: {}", msg.mMessageId, fmt::join(msg.GetValidData(), " "))
                                        : "frame");
        }
        return texts;
    }
};
