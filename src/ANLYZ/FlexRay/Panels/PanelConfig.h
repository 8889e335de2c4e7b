#pragma once

#include "ANLYZ/FlexRay/Panels/PanelData.h"
#include "QzGUIFrameworks/Setup/BusItem.h"
#include "QzGUIFrameworks/Setup/GenericConfiguration.h"

enum VFlexRayPanelRuntimeMode : uint32_t
{
    kPanelStandalone = 0,
    kPanelInRuntime = 1,
};

/// The setup block of a panel in which the user sends frames or PDUs by hand. It owns the panel's component and tells
/// it whether it is active and what its window is called. `Panel` lists what differs between the two panels.
///
/// The members are defined in the PanelConfig_*.h files, which only the two panels' own sources include.
template <class Panel>
class VFlexRayPanelConfig : public VMigratedGenericConfiguration<typename Panel::Data>,
                            public ICMPersist,
                            public ICMPropertiesEvents,
                            public ISSBusEvents,
                            public VSSBusItemImpl<ISSInteractiveGenerator>,
                            public VCollection<typename Panel::Block>
{
    using TGenericBase = VMigratedGenericConfiguration<typename Panel::Data>;
    using VNodeMode = VConfigurationRoot::VNodeMode;

public:
    static constexpr int sCurrentSerializationVersion = 2;

    enum PropertyId : int32_t
    {
        kNameProperty = 26,
        kActiveProperty = 27,
        /// One for each attached bus.
        kBusProperty = 28,
    };

    ~VFlexRayPanelConfig() override;

    VFlexRayPanelRuntimeMode GetRuntimeMode() const { return mRuntimeMode; }
    void SetRuntimeMode(VFlexRayPanelRuntimeMode mode);
    VFlexRayPanelGrmn GetGrmn() const { return this->GetData().GetGrmn(); }
    void SetGrmn(VFlexRayPanelGrmn grmn);
    /// The title says so when the panel is inactive; with `invert`, when it is not.
    void UpdateWindowTitle(bool invert);

    int GetSerializationVersion() const override { return sCurrentSerializationVersion; }
    VBool WriteObject() const override;
    void InitializeObject() override { mComponent.Initialize(); }
    VBool WriteObject50() const override { return kTrue; }
    VBool WriteObject51() const override { return kTrue; }
    VBool WriteObject52() const override { return kTrue; }
    VBool WriteObject60() const override { return !Panel::kExistsSinceVersion6 || WriteObject71(); }
    VBool WriteObject61() const override { return WriteObject60(); }
    VBool WriteObject70() const override { return WriteObject60(); }
    VBool WriteObject71() const override;

    int32_t GetGeneralBoxSizeX() const override { return GetGrmn() ? 50 : 15; }
    int32_t GetGeneralBoxSizeY() const override { return GetGrmn() ? 50 : 13; }
    bool GetGeneralBoxLine1Active() const override { return !GetGrmn(); }
    bool GetGeneralBoxLine2Active() const override { return !GetGrmn(); }
    std::string GetGeneralBoxText1() const override { return GetGrmn() ? Panel::kLongBoxText : Panel::kShortBoxText; }
    std::string GetDefaultComment() const override { return {}; }
    std::string GetGeneralBoxText2() const override { return {}; }
    bool CanCutOrCopy() const override { return true; }
    bool IsAllowedInsertionArea(int32_t area) const override { return area == 2 || area == 4; }
    bool SetConfigurable(int32_t, bool& configurable) override { return configurable = true; }
    void RewindMenuItems() override { mbMenuItemGiven = false; }
    bool GetNextMenuItem(VConfigurationRoot::VMenuItem& item) override;
    int32_t QueryCommentAllowed() const override { return 1; }
    bool QueryDeleteAllowed() const override { return true; }
    int32_t QueryDeactivateAllowed() const override { return 1; }
    bool IsDefaultActionAllowed() const override { return true; }
    bool PerformDefaultAction(VConfigurationRoot::TPoint) override { return UserMsg0(); }
    bool UserMsg0() override;
    /// The component does the sending, so the block has no node.
    bool GetRuntimeNode(VRuntimeNode*& node) override;
    bool RegisterRT(bool announceOnly) override;
    bool RegisterAnlyzNodeToRT(bool announceOnly) override;
    void EndMeasurement() override {}
    void SetNodeMode(VNodeMode mode) override;
    int32_t GetRegCanalAttribute() const override { return 3; }

    /// The commands are shared by all blocks of the class and serve the one that asked last.
    HRESULT GetCommands(std::vector<ICMCommand*>& commands) override;
    HRESULT GetPersistObject(ICMPersist** object) override;
    HRESULT GetName(std::string& name) const override;
    /// An empty name is ignored.
    HRESULT SetName(const std::string& name) override;
    HRESULT Configure() override { return CmConfigure(); }
    HRESULT Comment() override { return CmComment(); }
    HRESULT GetHint(std::string&) const override { return E_NOTIMPL; }
    HRESULT GetNodeTypeName(std::string&) const override { return E_NOTIMPL; }
    HRESULT SetActive(const ISSBus* bus, bool active) override;
    HRESULT GetImageIndex(int32_t& index) const override;
    HRESULT GetTransferItem(ISSItem** item) override;
    HRESULT GetInsertable(const ISSBus* bus, bool& insertable) const override;
    HRESULT GetComment(std::string& comment) const override;
    HRESULT GetType(int32_t& type) const override;

    HRESULT GetVersion(int32_t& version) const override;
    HRESULT Read(std::string& text) const override;
    HRESULT Write(const std::string& text) override;
    using VPersistentBase::Write;

    HRESULT GetProperties(std::vector<const VCMProperty*>& properties) override;
    HRESULT MapPropertyToCategory(int32_t id, int32_t& category) const override;

    HRESULT OnChange() override { return S_OK; }
    HRESULT OnAttachItem(ISSBusItem* item) override;
    HRESULT OnDetachItem(ISSBusItem* item) override;
    HRESULT OnAttachChannel(const VAppChannel&) override { return S_OK; }
    HRESULT OnDetachChannel(const VAppChannel&) override { return S_OK; }
    HRESULT OnSelectItem(ISSBusItem*) override { return S_OK; }

protected:
    /// Makes a block without name and component; the panel's constructor goes on with one of the next two.
    VFlexRayPanelConfig();
    void CreateComponent();
    /// Leaves it to the caller to pass the node mode on to the component.
    void ReadStored(int version);

    typename Panel::Component mComponent;

private:
    struct TCommands;
    static TCommands& Commands();

    HRESULT CmConfigure();
    HRESULT CmComment();
    HRESULT CmRename();
    HRESULT CmActivate();
    HRESULT CmCut() { return SetContext(Context::kCut); }
    HRESULT CmCopy() { return SetContext(Context::kCopy); }
    HRESULT CmRemove() { return Remove(true); }

    /// False also when the setup has no current bus or does not answer.
    bool IsActiveOnCurrentBus() const;
    void UpdateCollection();
    bool ReadBody();
    bool OldReadObject();
    bool WriteBusDataAndComponent() const;

    VFlexRayPanelRuntimeMode mRuntimeMode = kPanelStandalone;
    std::vector<VCMProperty> mBusProperties;
    VCMProperty mNameProperty{kNameProperty, VResStrT<char>(ResourceId::kPropertyName)};
    VCMProperty mActiveProperty{kActiveProperty, VResStrT<char>(ResourceId::kPropertyActive)};
    std::string mName;
    bool mbMenuItemGiven = false;
    /// Of the nodes on the block's buses.
    std::vector<ICMProperties*> mPropertySources;
};
