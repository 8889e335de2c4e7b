#pragma once

#include "QzFrameworks/Persistence/Archive.h"
#include "QzGUIFrameworks/Setup/ConfigurationRoot.h"
#include "QzUtils/Assert.h"
#include "QzUtils/Format.h"
#include "QzUtils/Resources.h"
#include "Windows/User.h"

#include <list>
#include <sstream>

/// A block whose settings are one persistent Data object, which also has a text form (operator<<, operator>>).
template <class Data>
class VGenericConfiguration2 : public VConfigurationRoot
{
public:
    Data& GetData() { return mData; }
    const Data& GetData() const { return mData; }

protected:
    bool WriteDataText() const
    {
        std::ostringstream text;
        text << mData;
        return VPersistency::WriteLines(text.str());
    }

    /// Reads the data text. The user is told when it cannot be parsed, and loading goes on.
    bool ReadUntilEndOfObject()
    {
        std::stringstream text;
        while (VPersistency::ReadLine())
        {
            text << VPersistency::GetBuffer() << '\n';
            QZ_ASSERT(!text.fail(), "!!strm");
        }
        if (!(text >> mData))
            PopupAppMsgBox(Sprintf("%s\n\nCause: %s", LoadResourceText(ResourceId::kBlockUnreadable),
                                   get_type_info_name(typeid(Data))));
        return true;
    }

private:
    Data mData;
};

/// Stores the data object as typed entries where the file version allows it.
template <class Data>
class VMigratedGenericConfiguration : public VGenericConfiguration2<Data>
{
public:
    static constexpr int sCurrentSerializationVersion = 1;

    void Serialize(VWriteArchive&, int) const { VWriteArchive::Check(this->GetData().Write()); }
    void Serialize(VReadArchive& archive, int) { archive.Embedded(this->GetData()); }
};

/// Lists those blocks of a class that have asked for it.
template <class Block>
class VCollection
{
public:
    static const std::list<Block*>& GetCollection() { return mCollection; }

protected:
    VCollection() = default;
    VCollection(const VCollection&) = delete;
    VCollection& operator=(const VCollection&) = delete;
    ~VCollection() { SetCollected(false); }

    void SetCollected(bool collected)
    {
        if (collected && !mEntry)
            mEntry = mCollection.emplace_back(static_cast<Block*>(this));
        else if (!collected)
            mCollection.remove(std::exchange(mEntry, nullptr));
    }

private:
    static inline std::list<Block*> mCollection;
    Block* mEntry = nullptr;
};
