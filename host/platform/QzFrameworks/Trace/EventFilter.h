#pragma once

#include "QzUtils/Resources.h"
#include "QzUtils/Types.h"

#include <iosfwd>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

enum class TraceFilterId : uint32_t
{
    kFlexRayTP2 = 9,
    kFlexRay = 10,
};

/// The library, loaded on demand, in which a filter lives.
enum class DelayedDllLocation : int32_t
{
    kFlexRay = 2,
};

/// One switch of a filter, as the trace window lists it.
struct VTraceFilterControlElement
{
    enum Type : uint32_t
    {
        kBusElement = 0,
        kGeneralElement = 1,
        kTransportElement = 4,
    };

    ResourceId mId;
    std::string mLabel;
    bool mbEnabled = true;
    Type mType = kGeneralElement;
};

/// A predefined filter of the trace window: a list of switches, all on at first, of which the first is the master.
class VEventFilter
{
public:
    virtual std::unique_ptr<VEventFilter> Clone() const = 0;
    /// Takes the text between the two marker lines that `WriteSettings` writes.
    virtual VBool ReadSettings(const std::string& /*text*/) { return kFalse; }
    virtual VBool WriteSettings(std::ostream&) const { return kFalse; }
    virtual void GetFilterControlElements(std::vector<VTraceFilterControlElement>& elements) const;
    /// Does nothing for an index that the filter lacks.
    void SetFilterControlElement(size_t index, bool enabled);
    virtual int32_t GetDisplayIndex() const { return 0; }
    virtual ~VEventFilter() = default;
    virtual bool IsAvailable() const = 0;

    /// False for an index that the filter lacks.
    bool IsElementEnabled(size_t index) const { return index < mElements.size() && mElements[index].mbEnabled; }
    /// Whether the filter keeps its library loaded.
    bool NeedsDelayedDll(DelayedDllLocation location) const { return mbNeedsDll && location == mLocation; }

protected:
    VEventFilter(std::span<const ResourceId> elementIds, DelayedDllLocation location);
    VEventFilter(const VEventFilter&) = default;

    void UpdateDelayedDllRegistration(bool wasAvailable, bool isAvailable);

private:
    struct TElement
    {
        ResourceId mId;
        bool mbEnabled;
    };

    std::vector<TElement> mElements;
    DelayedDllLocation mLocation;
    bool mbNeedsDll = false;
};

/// Is in the registry of the windows callbacks while it lives.
class ITracePredefinedCaptureFilterFactory
{
public:
    /// Null when the filter cannot be offered.
    virtual std::unique_ptr<VEventFilter> CreateFilter() const = 0;

protected:
    explicit ITracePredefinedCaptureFilterFactory(TraceFilterId id);
    ITracePredefinedCaptureFilterFactory(const ITracePredefinedCaptureFilterFactory&) = delete;
    ~ITracePredefinedCaptureFilterFactory();

private:
    TraceFilterId mId;
};

template <class TFilter, TraceFilterId kId>
class VFilterFactory : public ITracePredefinedCaptureFilterFactory
{
public:
    std::unique_ptr<VEventFilter> CreateFilter() const override { return std::make_unique<TFilter>(); }

protected:
    VFilterFactory() : ITracePredefinedCaptureFilterFactory(kId) {}
    ~VFilterFactory() = default;
};

class VFilterFactoryRegistry
{
public:
    void Register(TraceFilterId id, const ITracePredefinedCaptureFilterFactory& factory) { mFactories[id] = &factory; }
    void Unregister(TraceFilterId id) { mFactories.erase(id); }
    /// Null without a factory of that id, or when it offers no filter.
    std::unique_ptr<VEventFilter> CreateFilter(TraceFilterId id) const;

private:
    std::map<TraceFilterId, const ITracePredefinedCaptureFilterFactory*> mFactories;
};
