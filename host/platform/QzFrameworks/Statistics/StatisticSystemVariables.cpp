/*
 * Publishes bus statistics as system variables that come into being on demand. The constructor
 * registers a client with the system variable manager, and GetVariableId builds a namespace and a
 * variable name from its arguments, defines what is not there yet and returns the id. The
 * destructor takes the created namespaces away again. A file-level pointer gives other code the
 * current object, or null.
 */
#include "QzFrameworks/Statistics/StatisticSystemVariables.h"

#include "QzFrameworks/Statistics/StatisticsManager.h"

using namespace SystemVariables;

namespace NStatisticSystemVariables
{
namespace
{
VStatisticSysVarManager* sManager = nullptr;

// Indexed by StatisticIndex, so the order must match the enumerators. The 20 entries end at
// kBusloadDynamic (19); kKeySlot and kNone have no variable.
constexpr const char* kValueNames[] = {
    "FramesPerSecond",
    "FramesTotalCount",
    "NullFramesPerSecond",
    "NullFramesTotalCount",
    "FrameErrorsPerSecond",
    "FrameErrorsTotalCount",
    "SyntaxErrorsPerSecond",
    "SyntaxErrorsTotalCount",
    "ContentErrorsPerSecond",
    "ContentErrorsTotalCount",
    "BoundaryViolationsPerSecond",
    "BoundaryViolationsTotalCount",
    "PDUsPerSecond",
    "PDUsTotalCount",
    "OffsetCorrection",
    "RateCorrection",
    "PocState",
    "BusloadStatic",
    "BusloadStaticNF",
    "BusloadDynamic",
};
// Indexed by StatisticKind; the current value has the bare name.
constexpr const char* kKindSuffixes[] = {"", "Min", "Max", "Avg"};

SVDataType TypeOf(StatisticIndex index)
{
    // Up to kPDUsPerSecond (12) rates have even numbers and totals odd ones. The bound keeps out
    // later even indexes such as kOffsetCorrection (14), which is an integer.
    const bool isRate = index <= StatisticIndex::kPDUsPerSecond && static_cast<uint32_t>(index) % 2 == 0;
    return isRate || IsBusload(index) ? SVDataType::kDouble : SVDataType::kInteger;
}
} // namespace

VStatisticSysVarManager::VStatisticSysVarManager() : mClient(CreateNewClientHandle())
{
    GetSystemVariableManager()->RegisterClient({mClient, "Statistics"});
    sManager = this;
}

VStatisticSysVarManager::~VStatisticSysVarManager()
{
    // The namespaces must go before the client does, because RemoveNamespace refuses a client that
    // is not registered.
    sManager = nullptr;
    for (const std::string& name : mNamespaces)
        GetSystemVariableManager()->RemoveNamespace(name, mClient);
    GetSystemVariableManager()->UnregisterClient(mClient);
}

VariableId VStatisticSysVarManager::GetVariableId(uint32_t statisticsNumber, StatisticIndex index, StatisticKind kind)
{
    if (static_cast<size_t>(index) >= std::size(kValueNames))
        return kNoVariableId;

    // Numbers 3 and 4 both give channel 2: 3 is its side A, hence "_Statistics::FlexRay2A", and 4
    // its side B.
    const uint16_t appChannel = AppChannelOfStatistics(statisticsNumber);
    const char side = statisticsNumber == StatisticsNumberOfSideA(appChannel) ? 'A' : 'B';
    const std::string namespaceName = "_Statistics::FlexRay" + std::to_string(appChannel) + side;
    // True only when the namespace is new, so each name is noted once and the destructor leaves
    // alone a namespace that already existed.
    if (GetSystemVariableManager()->DefineNamespace({namespaceName}))
        mNamespaces.push_back(namespaceName);

    VNamespace& space = *GetSystemVariableManager()->FindNamespace(namespaceName);
    const std::string name =
        std::string(kValueNames[static_cast<size_t>(index)]) + kKindSuffixes[static_cast<size_t>(kind)];
    if (!space.FindVariable(name))
        space.DefineVariable({name, TypeOf(index), mClient}, {});
    return space.FindVariable(name)->mId;
}

VStatisticSysVarManager* GetStatisticSysVarManager()
{
    return sManager;
}
} // namespace NStatisticSystemVariables
