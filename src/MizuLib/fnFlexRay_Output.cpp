#include "ANLYZ/FlexRay/FlexRayDllInitialized.h"
#include "MizuLib/fnFlexRay.h"
#include "QzFrameworks/Events/FlexRayRecords.h"
#include "QzFrameworks/Lifecycle/MeasurementState.h"
#include "QzFrameworks/Scripting/ScriptNode.h"
#include "QzFrameworks/Timers/ThreadEnvironment.h"
#include "QzUtils/Output.h"

namespace
{
constexpr int32_t kInvalidArgument = -1;
constexpr int32_t kChangeDenied = -2;

const TTraceColors* FindColors(const VScriptNode& node, const void* structure)
{
    const VAnlyzEventData* data = node.FindHandlerData(structure);
    if (!data)
        data = node.FindStoredData(structure);
    return data ? &data->mColors : nullptr;
}

/// With a structure, the record goes out in that structure's trace colours.
void Output(VIGeneralEvent* record, const void* coloredStructure = nullptr)
{
    QzAssertInitializedFlexRayDll();
    if (gIsRTRunning != kRTRunning)
        return WriteOutput(Severity::kPlain, " Output not allowed before START! ");

    const VThreadEnvironment& environment = VThreadEnvironment::Current();
    VScriptNode* node = environment.GetCurrentNode();
    if (!node || !node->HasReceiver())
        return fnWrite("No receiver");
    if (!record)
        return;

    record->mTimeNS = environment.GetCurrentTimeNS();
    if (coloredStructure)
        node->SelectColors(FindColors(*node, coloredStructure));
    node->Send(*record);
    node->SelectColors(nullptr);
}

int32_t SetTraceEventColors(const void* structure, uint32_t foreground, uint32_t background)
{
    constexpr uint32_t kMaxColor = 0xFFFFFF;

    QzAssertInitializedFlexRayDll();
    VScriptNode* node = VThreadEnvironment::Current().GetCurrentNode();
    if (foreground > kMaxColor || background > kMaxColor || !node)
        return kInvalidArgument;

    const TTraceColors colors{true, foreground, background};
    VAnlyzEventData* handlerData = node->FindHandlerData(structure);
    if (!handlerData)
    {
        node->StoreData(structure, {.mEventCounter = VAnlyzEventData::GetNextEventCounter(), .mColors = colors});
        return 0;
    }
    if (!node->AllowsAnlyzDataChange())
    {
        WriteAnlyzDataChangeDeniedWarning();
        return kChangeDenied;
    }
    handlerData->mColors = colors;
    return 0;
}
} // namespace

void fnOutput_FlexRayMsg(mizuFlexRayEvent* msg)
{
    Output(msg->mRecord, msg);
}

void fnOutput_FlexRayError(mizuFlexRayError* error)
{
    Output(error->mRecord, error);
}

void fnOutput_FlexRayPocState(mizuFlexRayPOCState* state)
{
    Output(state->mRecord);
}

void fnOutput_FlexRayStartCycle(mizuFlexRayStartCycle* startCycle)
{
    Output(startCycle->mRecord);
}

void fnOutput_FlexRaySymbol(mizuFlexRaySymbol* symbol)
{
    Output(symbol->mRecord);
}

int32_t fnSetTraceEventColors_FlexRayMsg(mizuFlexRayEvent* msg, uint32_t foreground, uint32_t background)
{
    return SetTraceEventColors(msg, foreground, background);
}

int32_t fnSetTraceEventColors_FlexRayNullFrame(mizuFlexRayEvent* msg, uint32_t foreground, uint32_t background)
{
    return SetTraceEventColors(msg, foreground, background);
}

int32_t fnSetTraceEventColors_FlexRayPDU(mizuFlexRayEvent* msg, uint32_t foreground, uint32_t background)
{
    return SetTraceEventColors(msg, foreground, background);
}

int32_t fnSetTraceEventColors_FlexRaySlot(mizuFlexRayEvent* msg, uint32_t foreground, uint32_t background)
{
    return SetTraceEventColors(msg, foreground, background);
}

int32_t fnSetTraceEventColors_FlexRayFrameError(mizuFlexRayEvent* msg, uint32_t foreground, uint32_t background)
{
    return SetTraceEventColors(msg, foreground, background);
}

int32_t fnSetTraceEventColors_FlexRayError(mizuFlexRayError* error, uint32_t foreground, uint32_t background)
{
    return SetTraceEventColors(error, foreground, background);
}

int32_t fnSetTraceEventColors_FlexRayPOCState(mizuFlexRayPOCState* state, uint32_t foreground, uint32_t background)
{
    return SetTraceEventColors(state, foreground, background);
}

int32_t fnSetTraceEventColors_FlexRayStartCycle(mizuFlexRayStartCycle* startCycle, uint32_t foreground,
                                                uint32_t background)
{
    return SetTraceEventColors(startCycle, foreground, background);
}

int32_t fnSetTraceEventColors_FlexRaySymbol(mizuFlexRaySymbol* symbol, uint32_t foreground, uint32_t background)
{
    return SetTraceEventColors(symbol, foreground, background);
}
