/*
 * Provides the shared test callbacks object, which owns the test setup's items.
 */
#include "QzFrameworks/Modules/TestCallbacks.h"

#include "QzGUIFrameworks/Setup/TestSetup.h"
#include "QzUtils/Immortal.h"

namespace QzModules
{
// The header only declares ITSItem, and destroying the unique_ptr items needs the complete type.
VTestCallbacks::VTestCallbacks() = default;
VTestCallbacks::~VTestCallbacks() = default;

VTestCallbacks& GetTestCallbacks()
{
    return Immortal<VTestCallbacks>();
}
} // namespace QzModules
