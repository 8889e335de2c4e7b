#pragma once

#include <iosfwd>
#include <string>
#include <vector>

extern "C"
{
    /// What flexray-host does with these arguments.
    int RunHostProgram(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& errors);
    /// Opens the set-up, exchanges its databases for those of the other one, and measures two cycles.
    void MeasureAfterDatabaseChange(const std::string& setupFile, const std::string& changedFile, std::ostream& out);
    void UseGenericCache();
}
