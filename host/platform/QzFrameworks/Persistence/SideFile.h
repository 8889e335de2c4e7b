#pragma once

#include "QzUtils/Path.h"

/// The file beside a configuration in which file version 5.1 keeps the settings of obsolete hardware: its name and
/// "_Fr51.ccp". Stored configurations name it so.
NPathUtils::VPath SideFileOf(const NPathUtils::VPath& configuration);
