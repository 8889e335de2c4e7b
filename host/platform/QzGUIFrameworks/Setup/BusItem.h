#pragma once

#include "QzGUIFrameworks/Setup/ConfigurationRoot.h"
#include "QzGUIFrameworks/Setup/Item.h"
#include "QzGUIFrameworks/Setup/Properties.h"

#include <map>
#include <string_view>

/// The state that all bus items have. A class that is an ISSNode or observes buses calls DetachFromAllBuses() in its
/// own destructor, while the buses can still see what it is.
class IBusItemImpl : public virtual ISSBusItem, public ICMProperties
{
public:
    enum class Context : int32_t
    {
        kNone = 0,
        kCut = 1,
        kCopy = 2,
    };

    struct TAttachment
    {
        ISSBus* mBus;
        bool mbActive;
    };

    IBusItemImpl() = default;
    /// For a block: Activate() keeps its node mode in step.
    IBusItemImpl(VConfigurationRoot::VNodeMode& nodeMode, VConfigurationRoot::VNodeMode active,
                 VConfigurationRoot::VNodeMode inactive)
        : mBlockMode(&nodeMode), mActiveMode(active), mInactiveMode(inactive)
    {
    }
    IBusItemImpl(const IBusItemImpl&) = delete;
    IBusItemImpl& operator=(const IBusItemImpl&) = delete;
    ~IBusItemImpl() override { DetachFromAllBuses(); }

    HRESULT GetPropertyObject(ICMProperties** object) override;
    HRESULT GetActive(const ISSBus* bus, bool& active) const override;
    HRESULT SetActive(const ISSBus* bus, bool active) override;
    HRESULT GetGateway(bool& gateway) const override;
    HRESULT GetBuses(std::vector<ISSBus*>& buses) const override;
    HRESULT Attach(ISSBus* bus) override;
    HRESULT Detach(ISSBus* bus) override;
    TSSChain& GetInputChain() override { return mInputChain; }
    TSSChain& GetOutputChain() override { return mOutputChain; }
    HRESULT GetInsertable(const ISSBus* bus, bool& insertable) const override;
    /// E_FAIL for a number that is no PropertyCategory.
    HRESULT GetCategoryName(int32_t category, std::string& name) const override;

    const std::vector<TAttachment>& GetAttachments() const { return mAttachments; }
    bool IsActiveOn(const ISSBus* bus) const;
    /// Whether one of the item's buses has a channel to work on.
    bool VerifyActiveBuses() const;
    /// Switches the item on or off on the setup's current bus.
    HRESULT Activate();
    /// Marks the item for the next paste.
    HRESULT SetContext(Context context);
    Context GetContext() const { return mContext; }
    /// Takes the item off its buses. With `destroy` the setup deletes it, if it owns it.
    HRESULT Remove(bool destroy);

    /// By the name of the view that shows them.
    std::map<std::string, std::string, std::less<>> mComments;

protected:
    void DetachFromAllBuses();
    static HRESULT LookUpCategory(const std::map<int32_t, int32_t>& categories, int32_t id, int32_t& category);

    /// The item's simulation-setup data and then the line `endMarker`.
    HRESULT WriteMBSSData(std::string_view endMarker) const;
    /// Attaches the item to those of the stored buses that the setup has.
    HRESULT ReadMBSSData(std::string_view endMarker);

    int32_t mPersistVersion = 1;
    std::string mPersistText;

private:
    std::vector<TAttachment> mAttachments;
    TSSChain mInputChain;
    TSSChain mOutputChain;
    Context mContext = Context::kNone;
    VConfigurationRoot::VNodeMode* mBlockMode = nullptr;
    VConfigurationRoot::VNodeMode mActiveMode{};
    VConfigurationRoot::VNodeMode mInactiveMode{};
};

template <class Interface>
class VSSBusItemImpl : public Interface, public IBusItemImpl
{
public:
    using IBusItemImpl::IBusItemImpl;
};
