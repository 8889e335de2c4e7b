#pragma once

#include "ANLYZ/FlexRay/Controller/ControllerParam.h"
#include "QzFrameworks/Hardware/FlexRayHardware.h"
#include "QzUtils/FileStreams.h"

#include <list>
#include <string>
#include <string_view>
#include <vector>

class VChipMultibusConfig;

/// The configuration registers of one kind of communication controller. Every register has a current value and a
/// default. Names are compared exactly, a lookup takes the first match, and a lookup that finds nothing answers
/// kRegisterNotSet, false or null.
class VFlexRayController
{
public:
    /// The answers of ShouldRegisterBeIgnoredFromCHIRead.
    enum VChiReadClass : int32_t
    {
        kChiTake = 0,
        kChiAskUser = 1,
        kChiIgnore = 2,
    };

    VFlexRayController(const VFlexRayController&) = default;
    VFlexRayController& operator=(const VFlexRayController&) = default;

protected:
    explicit VFlexRayController(VNsFlexRay::VFrHwType hwType);
    virtual ~VFlexRayController() = default;

public:
    virtual VNsFlexRay::VFrHwType GetHwType() const { return mHwType; }
    virtual void SetHwType(VNsFlexRay::VFrHwType hwType) { mHwType = hwType; }
    virtual VxDrv_FlexRayControllerType GetContrVer() const = 0;
    /// Builds the register table anew.
    virtual void InitRegisters() = 0;
    /// Brings the defaults back to those of the model's own sources.
    virtual void RefreshDefaults() = 0;
    virtual void SetControllerFlag(bool flag) = 0;
    virtual bool GetControllerFlag() const = 0;
    virtual FlexRayControllerType GetControllerType() const = 0;
    virtual int32_t GetFifoSizeLimit() const = 0;
    /// In 16-bit words.
    virtual int32_t GetPayloadLengthLimit() const = 0;

    /// Asks for a file and answers as ReadCHI does; empty when the user cancels.
    virtual std::string ImportCHI();
    /// Asks for a file and writes it; false when the user cancels.
    virtual bool ExportCHI();
    /// False when the file cannot be written. An empty path is no failure.
    virtual bool WriteCHI(const NPathUtils::VPath& path);
    virtual std::string GetControllerTypeName() const = 0;
    virtual std::string GetExportImportFileExtension() const;

    virtual std::string ConvertConfNameToStringName(const std::string& name) const = 0;
    virtual std::string ConvertConfNameToRegName(const std::string& name) const;
    /// Empty for a register that the register dialog does not show.
    virtual std::string ConvertConfNameToHwDlgName(const std::string& name) const;
    virtual std::string ConvertHwDlgNameToConfName(const std::string& name) const;

    /// Corrects every register that breaks its rule and says why in its hint; true when none did. Database mode 1
    /// leaves out the registers that the database fills.
    virtual bool DoFlexRayCCRegisterCheck(int32_t databaseMode, bool& doCheck);
    virtual void SetByDBfileIgnoredRegistersToDefaults() {}
    virtual void SetByCHIfileIgnoredRegistersToDefaults();
    virtual void SetOperationMode(VNsFlexRay::VFrOpMode mode) { mOperationMode = mode; }
    virtual VNsFlexRay::VFrOpMode GetOperationMode() const { return mOperationMode; }

private:
    virtual VChiReadClass ShouldRegisterBeIgnoredFromCHIRead(const std::string& name) const;
    virtual int32_t ShouldRegisterBeIgnoredFromCHIWrite(const std::string& name) const;
    /// The range of controllers that a CHI script may declare.
    virtual uint32_t GetCHICheckValueMin() const = 0;
    virtual uint32_t GetCHICheckValueMax() const = 0;
    virtual void WriteCHIHeader(norvex_streams::vbasic_ofstream& stream, const NPathUtils::VPath& fileName) const;
    virtual void WriteCHITrailer(norvex_streams::vbasic_ofstream& stream) const;
    /// True for a register that register strings give a fixed value; one whose name is emptied is left out of them.
    virtual bool GetRegisterIgnoreAndDefaultValue(std::string& name, uint32_t& value) const;

public:
    bool UseDefaultSettings() const { return mbUseDefaultSettings; }
    void SetUseDefaultSettings(bool use) { mbUseDefaultSettings = use; }

    void ClearRegisters() { mRegisters.clear(); }
    uint32_t GetRegisterCount() const { return static_cast<uint32_t>(mRegisters.size()); }
    bool ExistsRegisterByName(const std::string& name) const;
    int32_t GetRegisterValueByName(const std::string& name) const;
    int32_t GetDefaultRegisterByName(const std::string& name) const;
    bool SetRegisterByName(const std::string& name, int32_t value);
    bool SetDefaultRegisterByName(const std::string& name, int32_t value);
    int32_t GetRegisterValueByIndex(uint32_t index) const;
    bool GetRegNameByIndex(uint32_t index, std::string& name) const;
    bool GetHintByIndex(uint32_t index, std::string& hint) const;

    /// Takes the current values from a CHI script. Answers the user register string, the text of a message when the
    /// script is for another controller, or nothing when it cannot be read.
    std::string ReadCHI(const NPathUtils::VPath& path);
    /// The same for a script that the caller has read.
    std::string ReadCHIContent(std::string_view content);

    /// The "VFrContr" block; no line break follows its last line.
    friend std::ostream& operator<<(std::ostream& stream, const VFlexRayController& model);
    void WriteObject51(std::ostream& stream) const;
    bool SetObject(std::istream& file);
    bool SetObject(VChipMultibusConfig* ptr);
    void SkipObject(std::istream& file);
    void SkipObject(VChipMultibusConfig* ptr);

    /// Register strings: "FlexRay{VERSION{ERAY11}GTUC1{200000}...}".
    std::string GetFrDefaultCCParameterString(bool unsignedNumbers, bool dialogNames) const;
    std::string GetFrUserCCParameterString(bool unsignedNumbers, bool dialogNames) const;
    std::string GetFrHintString(bool dialogNames) const;
    std::string CreateHWDescriptionString(bool dialogNames) const;
    void ImportDbString(const std::string& text);
    void ImportUserString(const std::string& text);
    /// Target 0 sets current values, any other sets defaults. Always true.
    bool SetObject(int32_t target, const char* text);

protected:
    void AddRegister(int32_t defaultValue, int32_t address, const std::string& name, const std::string& description,
                     const std::string& command, const std::string& unit, bool fromDatabase);
    VControllerParam* FindRegisterByAddress(int32_t address);
    int32_t GetRegisterValueByAddress(int32_t address) const;
    int32_t GetDefaultRegisterValueByAddress(int32_t address) const;
    bool SetRegisterByAddress(int32_t address, int32_t value);
    bool SetDefaultRegisterByAddress(int32_t address, int32_t value);
    bool SetHintByName(const std::string& name, const std::string& hint);
    bool IsRegisterLorvoParamByName(const std::string& name) const;
    void SortRegisters();
    void SortRegistersByAddr();

    /// Applies "FlexRay_CC.ini".
    void UpdateDefaultFromIni();
    /// Takes every default that the other model has.
    void UpdateDefaultSettings(const VFlexRayController* other);
    /// Takes the other model's default, or its lack of one, for the registers that the database fills.
    void ResetLORVODefaultSettings(const VFlexRayController* other);

    /// The three forms of a rule: an expected value, a range, a list of allowed bit patterns. False after a correction.
    bool CheckFlexRayRegister(const std::string& name, int32_t expected, const std::string& hint, int32_t databaseMode);
    bool CheckFlexRayRegister(const std::string& name, int32_t setValue, int32_t min, int32_t max,
                              int32_t databaseMode);
    bool CheckFlexRayRegister(const std::string& name, int32_t setValue, int32_t replaceMask, int32_t checkMask,
                              const std::vector<int32_t>& allowed, int32_t databaseMode);

    bool mbControllerFlag = false;

private:
    struct TChiStatement;

    void WriteBlock(std::ostream& stream, const char* headerEnd) const;
    int32_t BeginBlock(const std::string& header);
    void ApplyRecord(const VControllerParam& record);

    template <class TEntryText>
    std::string WriteRegisterString(bool dialogNames, const std::string& version, TEntryText entryText) const;
    std::string WriteValueString(bool defaults, bool unsignedNumbers, bool dialogNames) const;
    static void ExtractPrameters(std::list<std::string>& tokens, const char* text);
    template <class TEntryHandler>
    static void ForEachEntry(const char* text, TEntryHandler handle);

    std::string ReadCHILines(const std::vector<std::string>& lines);
    static bool ConfirmKeptRegisters(const std::vector<TChiStatement>& writes);

    bool CorrectRegister(const std::string& name, int32_t value, const std::string& hint, int32_t databaseMode);
    bool CheckCycleLengthRegisters(int32_t databaseMode);

    VNsFlexRay::VFrHwType mHwType;
    bool mbUseDefaultSettings = true;
    VNsFlexRay::VFrOpMode mOperationMode = VNsFlexRay::kFlexRay_OpMode_Normal;
    std::vector<VControllerParam> mRegisters;
};

/// The default (`useDefault`) or the current value of a register.
int32_t GetRegisterFromController(const VFlexRayController& model, bool useDefault, const std::string& name);
void SetRegisterInController(VFlexRayController& model, bool useDefault, const std::string& name, int32_t value);
