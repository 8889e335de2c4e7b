/*
 * Hands out the shared object that holds the filter and highlighting registries.
 */
#include "QzFrameworks/Modules/WindowsCallbacks.h"

#include "QzUtils/Immortal.h"

QzModules::VWindowsCallbacks& QzModules::GetWindowsCallbacks()
{
    return Immortal<VWindowsCallbacks>();
}
