#include "QzFrameworks/Trace/TraceLineDatabaseUtility.h"

#include "QzFrameworks/Trace/TraceLineItem.h"
#include "QzFrameworks/Trace/TraceString.h"

#include <algorithm>

namespace NTraceLineDatabaseUtility
{
namespace
{
std::optional<int64_t> GetMultiplexorValue(const TObject& object, TData data)
{
    const VERudIva::IDBSignal* multiplexor = object.GetMultiplexor();
    return multiplexor ? multiplexor->GetRawValue(data) : std::nullopt;
}
} // namespace

uint32_t CountActiveSignals(const TObject& object, TData data)
{
    const auto signals = object.GetSignals();
    return static_cast<uint32_t>(
        std::count_if(signals.begin(), signals.end(), [data](const auto* signal) { return signal->IsActive(data); }));
}

const VERudIva::IDBSignal* FindActiveSignal(const TObject& object, SignalSortCriterion criterion, TData data,
                                            uint32_t index)
{
    for (const VERudIva::IDBSignal* signal : object.GetSignals(static_cast<int32_t>(criterion)))
    {
        if (signal->IsActive(data) && index-- == 0)
            return signal;
    }
    return nullptr;
}

VBool GetSubline(uint32_t index, SignalSortCriterion criterion, SublineColumn column, VTraceControlLineItem& item,
                 const TObject& object, TData data, std::string_view namePrefix)
{
    const VERudIva::IDBSignal* signal = FindActiveSignal(object, criterion, data, index);
    if (!signal)
        return kFalse;

    switch (column)
    {
    case SublineColumn::kName:
        return item.SetText(namePrefix.empty() ? signal->GetName()
                                               : std::string(namePrefix) + "::" + signal->GetName());
    case SublineColumn::kValue:
    {
        const int64_t raw = signal->GetRawValue(data).value_or(0);
        item.mValue = VVariant(signal->ToPhysical(raw));
        if (const std::string* valueName = signal->FindValueName(raw))
        {
            item.mDisplayText = *valueName;
            item.mFlags |= VTraceControlLineItem::kHasDisplayText;
        }
        return kTrue;
    }
    case SublineColumn::kUnit:
        return item.SetText(signal->GetUnit());
    }
    return kFalse;
}

VBool GetDataHighlightingInformation(const std::set<TSublinePath>& selected, SignalSortCriterion criterion,
                                     std::set<uint32_t>& bytes, const TObject& object, TData data)
{
    for (const TSublinePath& path : selected)
    {
        const VERudIva::IDBSignal* signal =
            path.empty() ? nullptr : FindActiveSignal(object, criterion, data, path.front());
        if (!signal)
            continue;
        for (size_t byte = signal->GetFirstByte(); byte <= signal->GetLastByte(); ++byte)
            bytes.insert(static_cast<uint32_t>(byte));
    }
    return kTrue;
}

bool IsMultiplexorSignal(uint32_t index, SignalSortCriterion criterion, const TObject& object, TData data)
{
    const VERudIva::IDBSignal* signal = FindActiveSignal(object, criterion, data, index);
    return signal && signal->IsMultiplexor();
}

bool MultiplexorValuesEqual(const TObject& object, const TObject& other, TData data, TData otherData)
{
    return GetMultiplexorValue(object, data) == GetMultiplexorValue(other, otherData);
}

void BuildMultiplexorHash(const TObject& object, TData data, uint32_t& hash)
{
    if (const auto value = GetMultiplexorValue(object, data))
        hash = hash * 31 + static_cast<uint32_t>(*value);
}

void BuildMultiplexorName(const TObject& object, SignalSortCriterion criterion, TData data, VTraceString& name)
{
    for (const VERudIva::IDBSignal* signal : object.GetSignals(static_cast<int32_t>(criterion)))
    {
        if (const auto value = signal->IsMultiplexor() ? signal->GetRawValue(data) : std::nullopt)
            name << " [" << signal->GetName() << " = " << std::to_string(*value) << "]";
    }
}
} // namespace NTraceLineDatabaseUtility
