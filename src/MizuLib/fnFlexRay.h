#pragma once

#include "QzFrameworks/Scripting/MizuFlexRay.h"

namespace VERudIva
{
class IDBNetwork;
class IFrameOrPDU;
} // namespace VERudIva

// The FlexRay functions of the scripting language. They run on the thread of the calling script.

/// 0, or -1 for a channel without a chip configuration.
int32_t FRGetConfiguration(int32_t channel, mizuFlexRayConfiguration* configuration);

/// Rounds up to whole words, at most 127. Returns 0.
int32_t FRSetPayloadLengthInByte(mizuFlexRayEvent* msg, uint16_t bytes);
double FRFrameMessageTimeNS(const mizuFlexRayEvent* msg);
double FRStartCycleMessageTimeNS(const mizuFlexRayStartCycle* startCycle);
/// 0 unless the frame was received with a measured CRC.
uint32_t GetFrFrameCRC(const mizuFlexRayEvent* msg);

void fnCopyFrConfiguration(mizuFlexRayConfiguration* destination, const mizuFlexRayConfiguration* source, bool);
void fnCopyFrFrame(mizuFlexRayEvent* destination, const mizuFlexRayEvent* source, bool);
void fnCopyFrStartCycle(mizuFlexRayStartCycle* destination, const mizuFlexRayStartCycle* source, bool);

/// Resets both sides of an application channel.
void fnFlexRayResetStatistics(int32_t channel);

// A lookup that finds nothing warns and gives null. Those for frames first fill in a missing base cycle and repetition.
const VERudIva::IFrameOrPDU* fnGetDbLookupFrFrame(mizuFlexRayEvent* msg);
const VERudIva::IFrameOrPDU* fnGetDbLookupFrFrameDb(const VERudIva::IDBNetwork* dbNetwork, mizuFlexRayEvent* msg);
const VERudIva::IFrameOrPDU* fnGetDbLookupFrPdu(const mizuFlexRayEvent* msg);
const VERudIva::IFrameOrPDU* fnGetDbLookupFrPduDb(const VERudIva::IDBNetwork* dbNetwork, const mizuFlexRayEvent* msg);
const VERudIva::IFrameOrPDU* fnGetDbLookupFrPduVarFibexPlus(const mizuFlexPDU* pdu);
const VERudIva::IFrameOrPDU* fnGetDbLookupFrPduVarFibexPlusDb(const VERudIva::IDBNetwork* dbNetwork,
                                                              const mizuFlexPDU* pdu);
/// Empty, without a warning, for a frame that is not in the database.
const char* fnGetFrFrameName(mizuFlexRayEvent* msg);

// These give 1 for a frame or PDU that no database has. The `Byte` forms first fill the data with the value.
int32_t fnSetSignalStartValuesFrFrame(mizuFlexRayEvent* msg);
int32_t fnSetSignalStartValuesFrFrameByte(mizuFlexRayEvent* msg, uint8_t value);
int32_t fnSetSignalStartValuesFrPdu(mizuFlexPDU* pdu);
int32_t fnSetSignalStartValuesFrPduByte(mizuFlexPDU* pdu, uint8_t value);

// Each passes a received event on from the script's node, with the current time.
void fnOutput_FlexRayMsg(mizuFlexRayEvent* msg);
void fnOutput_FlexRayError(mizuFlexRayError* error);
void fnOutput_FlexRayPocState(mizuFlexRayPOCState* state);
void fnOutput_FlexRayStartCycle(mizuFlexRayStartCycle* startCycle);
void fnOutput_FlexRaySymbol(mizuFlexRaySymbol* symbol);

// 0; -1 for a colour above 0xFFFFFF and outside a node; -2 when the node may not change its handler's event.
int32_t fnSetTraceEventColors_FlexRayMsg(mizuFlexRayEvent* msg, uint32_t foreground, uint32_t background);
int32_t fnSetTraceEventColors_FlexRayNullFrame(mizuFlexRayEvent* msg, uint32_t foreground, uint32_t background);
int32_t fnSetTraceEventColors_FlexRayPDU(mizuFlexRayEvent* msg, uint32_t foreground, uint32_t background);
int32_t fnSetTraceEventColors_FlexRaySlot(mizuFlexRayEvent* msg, uint32_t foreground, uint32_t background);
int32_t fnSetTraceEventColors_FlexRayFrameError(mizuFlexRayEvent* msg, uint32_t foreground, uint32_t background);
int32_t fnSetTraceEventColors_FlexRayError(mizuFlexRayError* error, uint32_t foreground, uint32_t background);
int32_t fnSetTraceEventColors_FlexRayPOCState(mizuFlexRayPOCState* state, uint32_t foreground, uint32_t background);
int32_t fnSetTraceEventColors_FlexRayStartCycle(mizuFlexRayStartCycle* startCycle, uint32_t foreground,
                                                uint32_t background);
int32_t fnSetTraceEventColors_FlexRaySymbol(mizuFlexRaySymbol* symbol, uint32_t foreground, uint32_t background);
