#pragma once

#include "QzFrameworks/Database/VERudIva.h"
#include "QzFrameworks/Trace/ITraceLine.h"

class VTraceString;

/// Signals of a frame or PDU for the trace. Its sublines are the signals that are active in the data, numbered in the
/// order of the sort criterion.
namespace NTraceLineDatabaseUtility
{
using TObject = VERudIva::IFrameOrPDU;
using TData = std::span<const uint8_t>;

uint32_t CountActiveSignals(const TObject& object, TData data);
/// Null when there are fewer.
const VERudIva::IDBSignal* FindActiveSignal(const TObject& object, SignalSortCriterion criterion, TData data,
                                            uint32_t index);

/// A prefix stands before the signal's name, with "::" between them.
VBool GetSubline(uint32_t index, SignalSortCriterion criterion, SublineColumn column, VTraceControlLineItem& item,
                 const TObject& object, TData data, std::string_view namePrefix);
VBool GetDataHighlightingInformation(const std::set<TSublinePath>& selected, SignalSortCriterion criterion,
                                     std::set<uint32_t>& bytes, const TObject& object, TData data);

bool IsMultiplexorSignal(uint32_t index, SignalSortCriterion criterion, const TObject& object, TData data);
bool MultiplexorValuesEqual(const TObject& object, const TObject& other, TData data, TData otherData);
void BuildMultiplexorHash(const TObject& object, TData data, uint32_t& hash);
/// Appends the value of each multiplexor to the name of the object.
void BuildMultiplexorName(const TObject& object, SignalSortCriterion criterion, TData data, VTraceString& name);
} // namespace NTraceLineDatabaseUtility
