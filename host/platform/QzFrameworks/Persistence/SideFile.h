#pragma once

#include "QzUtils/Path.h"

/// The file beside a configuration in which file version 5.1 keeps the settings of obsolete hardware: the
/// configuration's name without its extension, and "_Fr51.ccp" ("garage.cfg" has "garage_Fr51.ccp"). Stored
/// configurations name it so.
NPathUtils::VPath SideFileOf(const NPathUtils::VPath& configuration);
