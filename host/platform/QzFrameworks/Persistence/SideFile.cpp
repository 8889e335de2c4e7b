#include "QzFrameworks/Persistence/SideFile.h"

NPathUtils::VPath SideFileOf(const NPathUtils::VPath& configuration)
{
    NPathUtils::TPathElements path = NPathUtils::SplitPath(configuration);
    path.mName += "_Fr51";
    path.mExtension = ".ccp";
    return MergePath(path);
}
