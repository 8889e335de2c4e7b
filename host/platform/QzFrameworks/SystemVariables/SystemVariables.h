#pragma once

#include "QzUtils/VVariant.h"

#include <boost/function/function_fwd.hpp>

#include <map>
#include <string>

class VGeneralEvent;

/// System variables exist at all.
extern bool gIsSysVarBackendEnabled;

namespace SystemVariables
{
using VSVClientHandle = uint32_t;
using VariableId = uint32_t;
inline constexpr VariableId kNoVariableId = 0xFFFFFFFF;

enum class SVDataType
{
    kDouble = 1,
    kInteger = 2,
};

struct VSVClientParameters
{
    VSVClientHandle mHandle;
    std::string mName;
};

struct VNamespaceDefinitionParameters
{
    std::string mName;
    std::string mComment{};
    bool mbReadOnly = false;
};

struct VSVDefinitionParameters
{
    void SetMinValuePhys(VVariant value) { mMinimum = std::move(value); }
    void SetMaxValuePhys(VVariant value) { mMaximum = std::move(value); }

    std::string mName;
    SVDataType mType;
    VSVClientHandle mClient;
    VVariant mMinimum{};
    VVariant mMaximum{};
};

struct ISystemVariable
{
    VariableId mId;
    VSVDefinitionParameters mDefinition;
    VVariant mValue;
};

class ISystemVariableManager;

/// Defining and removing fail for a client that is not registered.
class VNamespace
{
public:
    explicit VNamespace(ISystemVariableManager& manager) : mManager(manager) {}
    ~VNamespace();
    VNamespace(const VNamespace&) = delete;
    VNamespace& operator=(const VNamespace&) = delete;

    /// False also for an empty name and for one that is taken.
    bool DefineVariable(const VSVDefinitionParameters& parameters, const VVariant& initialValue);
    bool RemoveVariable(const std::string& name, VSVClientHandle client);
    ISystemVariable* FindVariable(const std::string& name);

private:
    ISystemVariableManager& mManager;
    std::map<std::string, ISystemVariable> mVariables;
};

/// Each lookup gives null when it finds nothing.
class ISystemVariableManager
{
public:
    void RegisterClient(const VSVClientParameters& client) { mClients[client.mHandle] = client.mName; }
    void UnregisterClient(VSVClientHandle client) { mClients.erase(client); }
    bool IsClientRegistered(VSVClientHandle client) const { return mClients.contains(client); }

    bool DefineNamespace(const VNamespaceDefinitionParameters& parameters);
    /// The namespace's variables go with it.
    bool RemoveNamespace(const std::string& name, VSVClientHandle client);
    VNamespace* FindNamespace(const std::string& name);

    ISystemVariable* FindVariable(const std::string& namespaceName, const std::string& name);
    ISystemVariable* GetElement(VariableId id);

private:
    friend class VNamespace;

    std::map<VSVClientHandle, std::string> mClients;
    std::map<VariableId, ISystemVariable*> mVariablesById;
    VariableId mNextId = 0;
    std::map<std::string, VNamespace> mNamespaces;
};

/// Never null in this host.
ISystemVariableManager* GetSystemVariableManager();
VSVClientHandle CreateNewClientHandle();

/// Takes the events that tell the analysis chain of a changed variable.
using EventSink = boost::function<void(VGeneralEvent*)>;

/// Sets a variable from an analysis thread. This host has no system-variable events, so it never calls the sink.
void AnlyzSetSVValue(ISystemVariable& variable, const VVariant& value, const EventSink& sink, VSVClientHandle client,
                     bool notify);
} // namespace SystemVariables
