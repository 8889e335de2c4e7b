#pragma once

#include "QzGUIFrameworks/Chain/VAnalysisChain.h"
#include "app/Measurement/RecordSource.h"

class VApplication;
class VBusMonitors;
class VTimeMgr;

/// One measurement and its analysis chain: the dispatch node, the XCP node, the bus monitors, the configuration's
/// filter, and whatever is appended behind them.
class VMeasurement
{
public:
    enum Mode
    {
        kOnline,
        kOffline,
    };

    /// `firstNode` sees the events as they were delivered; it may be null.
    VMeasurement(VApplication& application, Mode mode, std::unique_ptr<VRuntimeNode> firstNode = nullptr);
    /// Stops a measurement that still runs.
    ~VMeasurement();
    VMeasurement(const VMeasurement&) = delete;
    VMeasurement& operator=(const VMeasurement&) = delete;

    void Append(std::unique_ptr<VRuntimeNode> node) { mChain.Append(std::move(node)); }

    void Start();
    /// Moves the measurement time to the record's and sends its event down the chain.
    void Deliver(TBusRecord& record);
    /// Delivers records until there are no more or a stop is requested.
    void Play(IRecordSource& source);
    void Stop();

    VBusMonitors& GetMonitors() { return *mMonitors; }

private:
    void Dispatch(VGeneralEvent& event);

    VApplication& mApplication;
    Mode mMode;
    VTimeMgr& mTimeMgr;
    VAnalysisChain mChain;
    VBusMonitors* mMonitors;
    bool mbRunning = false;
};
