#pragma once

#include "QzFrameworks/Statistics/StatisticValues.h"
#include "QzFrameworks/SystemVariables/SystemVariables.h"

namespace NStatisticSystemVariables
{
/// The predefined system variables of the bus statistics, for instance "BusloadStaticMax" in the namespace
/// "_Statistics::FlexRay1A". They exist for as long as this object does.
class VStatisticSysVarManager
{
public:
    VStatisticSysVarManager();
    ~VStatisticSysVarManager();
    VStatisticSysVarManager(const VStatisticSysVarManager&) = delete;
    VStatisticSysVarManager& operator=(const VStatisticSysVarManager&) = delete;

    SystemVariables::VSVClientHandle GetClientHandle() const { return mClient; }

    /// A variable is defined when it is first asked for.
    SystemVariables::VariableId GetVariableId(uint32_t statisticsNumber, StatisticIndex index, StatisticKind kind);

private:
    SystemVariables::VSVClientHandle mClient;
    std::vector<std::string> mNamespaces;
};

/// Null while there is none.
VStatisticSysVarManager* GetStatisticSysVarManager();
} // namespace NStatisticSystemVariables

struct VStatisticSysVarUtils
{
    /// The variable shows the controller's own code, and -1 while the state is unknown.
    static int32_t GetSysVarValueForPocState(int32_t pocState) { return pocState < 0 ? -1 : pocState; }
};
