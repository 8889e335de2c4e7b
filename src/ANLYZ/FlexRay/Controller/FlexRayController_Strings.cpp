/*
 * Turns the registers into nested brace strings and reads such strings back. The writers share
 * WriteRegisterString and differ only in the text they supply for an entry: values, hints or
 * descriptions. The readers share ForEachEntry, which pairs the tokens cut out by ExtractPrameters
 * and passes them on as name and value. The database string goes to the defaults and the user
 * string to the current values.
 */
#include "ANLYZ/FlexRay/Controller/FlexRayController.h"
#include "QzUtils/Tokens.h"

#include <string_view>

namespace
{

// Reading 64 bits first lets unsigned output come back as the signed value: 4294967295 becomes -1.
int32_t LowBitsOf(const std::string& text)
{
    return static_cast<int32_t>(LeadingInteger<int64_t>(text));
}

} // namespace

/// `entryText` takes a register and the name of its entry, which it may empty to leave the entry out.
template <class TEntryText>
std::string VFlexRayController::WriteRegisterString(bool dialogNames, const std::string& version,
                                                    TEntryText entryText) const
{
    const auto shownName = [&](const std::string& name)
    { return dialogNames ? ConvertConfNameToHwDlgName(name) : name; };

    std::string result = "FlexRay{" + shownName("VERSION") + '{' + version + '}';
    for (const VControllerParam& param : mRegisters)
    {
        std::string name = shownName(ConvertConfNameToStringName(param.mName));
        // Has to run before the test of `name`, because the call may empty it.
        const std::string text = entryText(param, name);
        if (!name.empty())
            result += name + '{' + text + '}';
    }
    return result + '}';
}

std::string VFlexRayController::WriteValueString(bool defaults, bool unsignedNumbers, bool dialogNames) const
{
    const auto valueText = [&](const VControllerParam& param, std::string& name)
    {
        auto value = static_cast<uint32_t>(defaults ? param.mDefault : param.mValue);
        if (!dialogNames)
        {
            // In strings with configuration names, an unset default is written as 0. The fixed
            // value is looked up afterwards, so it wins over this 0; dialog strings keep the unset
            // marker.
            if (defaults && param.mDefault == kRegisterNotSet)
                value = 0;
            GetRegisterIgnoreAndDefaultValue(name, value);
        }
        return unsignedNumbers ? std::to_string(value) : std::to_string(static_cast<int32_t>(value));
    };
    return WriteRegisterString(dialogNames, GetControllerTypeName(), valueText);
}

std::string VFlexRayController::GetFrDefaultCCParameterString(bool unsignedNumbers, bool dialogNames) const
{
    return WriteValueString(true, unsignedNumbers, dialogNames);
}

std::string VFlexRayController::GetFrUserCCParameterString(bool unsignedNumbers, bool dialogNames) const
{
    return WriteValueString(false, unsignedNumbers, dialogNames);
}

std::string VFlexRayController::GetFrHintString(bool dialogNames) const
{
    // The version is a single space because ExtractPrameters drops empty tokens.
    return WriteRegisterString(dialogNames, " ",
                               [](const VControllerParam& param, std::string&) { return param.mHint; });
}

std::string VFlexRayController::CreateHWDescriptionString(bool dialogNames) const
{
    const auto description = [](const VControllerParam& param, std::string&)
    { return param.mName + ',' + param.mUnit + ',' + param.mDescription; };
    return WriteRegisterString(dialogNames, "VERSION,-,Protocol Version", description);
}

// Collects the non-empty pieces that follow a brace; the text before the first brace is dropped.
// `FlexRay{VERSION{MotV8}NMLR{40}}` gives VERSION, MotV8, NMLR and 40. A null `text` gives no
// tokens.
void VFlexRayController::ExtractPrameters(std::list<std::string>& tokens, const char* text)
{
    const std::string_view all = text ? text : "";
    for (size_t brace = all.find_first_of("{}"); brace != std::string_view::npos;)
    {
        const size_t start = brace + 1;
        brace = all.find_first_of("{}", start);
        if (const std::string_view token = all.substr(start, brace - start); !token.empty())
            tokens.emplace_back(token);
    }
}

// Pairing goes by position alone, so each entry needs a non-empty value: `A{}B{5}` would yield the
// pair A and B. A single token left at the end is ignored.
template <class TEntryHandler>
void VFlexRayController::ForEachEntry(const char* text, TEntryHandler handle)
{
    std::list<std::string> tokens;
    ExtractPrameters(tokens, text);
    while (tokens.size() >= 2)
    {
        const std::string name = std::move(tokens.front());
        tokens.pop_front();
        handle(name, tokens.front());
        tokens.pop_front();
    }
}

// Names are taken without removing a leading mark, unlike in ImportUserString, which also accepts
// `_CLR` or `~CLR`.
void VFlexRayController::ImportDbString(const std::string& text)
{
    ForEachEntry(text.c_str(), [this](const std::string& name, const std::string& value)
                 { SetDefaultRegisterByName(ConvertConfNameToRegName(name), LowBitsOf(value)); });
}

void VFlexRayController::ImportUserString(const std::string& text)
{
    ForEachEntry(text.c_str(), [this](const std::string& name, const std::string& value)
                 { SetRegisterByName(ConvertConfNameToRegName(ConvertHwDlgNameToConfName(name)), LowBitsOf(value)); });
}

// A nonzero `target` is passed on as true. The result is true even for a null or empty text, so it
// does not tell whether a register was set.
bool VFlexRayController::SetObject(int32_t target, const char* text)
{
    ForEachEntry(text,
                 [&](const std::string& name, const std::string& value)
                 {
                     SetRegisterInController(*this, target != 0,
                                             ConvertConfNameToRegName(ConvertHwDlgNameToConfName(name)),
                                             LeadingInteger<int32_t>(value));
                 });
    return true;
}
