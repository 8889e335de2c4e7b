/*
 * Keeps system variables in namespaces and finds them by name or by id. A namespace owns its
 * variables, while the manager's id map merely points at them, so both must change together.
 * Defining or removing a variable needs a registered client, so RegisterClient comes first. One
 * manager serves all callers through GetSystemVariableManager.
 */
#include "QzFrameworks/SystemVariables/SystemVariables.h"

#include "QzUtils/Immortal.h"

bool gIsSysVarBackendEnabled = true;

namespace SystemVariables
{
// Takes the variables out of the id map before their storage goes. The manager declares
// mNamespaces last, so on its own destruction the id map is still alive here.
VNamespace::~VNamespace()
{
    for (const auto& [name, variable] : mVariables)
        mManager.mVariablesById.erase(variable.mId);
}

bool VNamespace::DefineVariable(const VSVDefinitionParameters& parameters, const VVariant& initialValue)
{
    if (!mManager.IsClientRegistered(parameters.mClient) || parameters.mName.empty() || FindVariable(parameters.mName))
        return false;
    // Taken only after the checks, so a refused definition uses up no id. Ids start at 0, which is
    // therefore valid; kNoVariableId stands for none.
    const VariableId id = mManager.mNextId++;
    // The id map may hold this address because std::map does not move its elements when others
    // come or go.
    mManager.mVariablesById[id] =
        &mVariables.emplace(parameters.mName, ISystemVariable{id, parameters, initialValue}).first->second;
    return true;
}

bool VNamespace::RemoveVariable(const std::string& name, VSVClientHandle client)
{
    const auto found = mVariables.find(name);
    if (!mManager.IsClientRegistered(client) || found == mVariables.end())
        return false;
    // Must come first: the id is read from the element that the next line destroys.
    mManager.mVariablesById.erase(found->second.mId);
    mVariables.erase(found);
    return true;
}

ISystemVariable* VNamespace::FindVariable(const std::string& name)
{
    const auto found = mVariables.find(name);
    return found == mVariables.end() ? nullptr : &found->second;
}

bool ISystemVariableManager::DefineNamespace(const VNamespaceDefinitionParameters& parameters)
{
    // Builds the namespace in place, as it cannot be copied. An existing one keeps its variables,
    // and the result is false.
    return mNamespaces.try_emplace(parameters.mName, *this).second;
}

bool ISystemVariableManager::RemoveNamespace(const std::string& name, VSVClientHandle client)
{
    return IsClientRegistered(client) && mNamespaces.erase(name) != 0;
}

VNamespace* ISystemVariableManager::FindNamespace(const std::string& name)
{
    const auto found = mNamespaces.find(name);
    return found == mNamespaces.end() ? nullptr : &found->second;
}

ISystemVariable* ISystemVariableManager::FindVariable(const std::string& namespaceName, const std::string& name)
{
    VNamespace* space = FindNamespace(namespaceName);
    return space ? space->FindVariable(name) : nullptr;
}

ISystemVariable* ISystemVariableManager::GetElement(VariableId id)
{
    const auto found = mVariablesById.find(id);
    return found == mVariablesById.end() ? nullptr : found->second;
}

ISystemVariableManager* GetSystemVariableManager()
{
    return &Immortal<ISystemVariableManager>();
}

VSVClientHandle CreateNewClientHandle()
{
    static VSVClientHandle sLastHandle = 0;
    // The first handle is 1.
    return ++sLastHandle;
}

void AnlyzSetSVValue(ISystemVariable& variable, const VVariant& value, const EventSink&, VSVClientHandle, bool)
{
    variable.mValue = value;
}
} // namespace SystemVariables
