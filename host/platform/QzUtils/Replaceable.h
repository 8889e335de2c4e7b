#pragma once

/// Base of a host service whose default does nothing and which an application can replace with its own.
template <class TService>
class VReplaceable
{
public:
    static TService& GetInstance()
    {
        static TService sDefault;
        return sReplacement ? *sReplacement : sDefault;
    }

    /// Null brings the default back.
    static void Replace(TService* service) { sReplacement = service; }

    virtual ~VReplaceable() = default;

private:
    static inline TService* sReplacement = nullptr;
};
