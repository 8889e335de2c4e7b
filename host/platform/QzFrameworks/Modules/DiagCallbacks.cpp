#include "QzFrameworks/Modules/DiagCallbacks.h"

#include "QzFrameworks/Database/QualifiedName.h"

void QzModules::VDiagCallbacks::SplitNodeText(const std::string& text, std::string& database, std::string& node) const
{
    database = DataBaseOf(text);
    node = SymbolPartOf(text);
}

QzModules::VDiagCallbacks& QzModules::GetDiagCallbacks()
{
    return VDiagCallbacks::GetInstance();
}
