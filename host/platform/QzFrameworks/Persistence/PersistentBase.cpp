#include "QzFrameworks/Persistence/PersistentBase.h"

#include "QzFrameworks/Persistence/Persistency.h"
#include "QzFrameworks/Persistence/PersistencyWriter.h"

#include <ostream>

void VPersistentBase::Initialize()
{
    if (!std::exchange(mbInitialized, true))
        InitializeObject();
}

std::string VPersistentBase::GetObjectHeader() const
{
    return VPersistency::MakeParsableTypename(get_type_info_name(typeid(*this)));
}

VBool VPersistentBase::Write() const
{
    VPersistencyWriter* writer = VPersistencyWriter::Current();
    return writer && writer->WriteObject(*this);
}

VBool VPersistentBase::WriteToStream(std::ostream& stream) const
{
    VPersistencyWriter writer;
    return writer.WriteObject(*this) && stream << writer.GetText();
}

void TPersistentDeleter::operator()(VPersistentBase* object) const
{
    if (!dynamic_cast<VPersistentSingleton*>(object))
        delete object;
}
