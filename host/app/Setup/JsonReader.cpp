/*
 * Reads JSON strictly and reports faults with the file and a place in it. VJsonDocument goes over
 * the text twice: VSyntaxCheck finds syntax errors and repeated keys with their line, then the
 * library builds the tree. VJsonValue and VJsonObject are views into that tree which extend the
 * place as they descend, and their methods convert only what fits. A VJsonObject also notes the
 * keys asked for, so RejectUnknownKeys has to come after the last request.
 */
#include "app/Setup/JsonReader.h"

#include "QzUtils/Text.h"
#include "app/Error.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <sstream>

using nlohmann::json;

namespace
{

constexpr size_t kMaxNameLength = 255;
constexpr std::string_view kNameCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_-.";

/// Finds the faults that a parsed document no longer shows the place of: bad syntax and repeated keys.
class VSyntaxCheck final : public json::json_sax_t
{
public:
    VSyntaxCheck(std::string_view text, const std::string& file) : mText(text), mFile(file), mStream(std::string(text))
    {
    }

    void Run()
    {
        // The result needs no check: the callbacks return true or throw, and parse_error always
        // throws.
        json::sax_parse(mStream, this);
        // The library takes a NUL byte outside a text for the end of the input, and would not look beyond it.
        if (const size_t nul = mText.find('\0'); nul != std::string_view::npos)
            Fail(nul + 1, "not valid JSON: a NUL byte");
    }

    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_array(size_t) override { return true; }
    bool end_array() override { return true; }

    // Each open object has its own set, so {"a": {"a": 1}} passes while {"a": 1, "a": 2} fails.
    // The parsed tree would show only one of two equal keys.
    bool start_object(size_t) override
    {
        mKeysOfOpenObjects.emplace_back();
        return true;
    }

    bool end_object() override
    {
        mKeysOfOpenObjects.pop_back();
        return true;
    }

    bool key(string_t& key) override
    {
        // The stream has just been read to the end of the key, so its position leads Fail to the
        // key's line.
        if (!mKeysOfOpenObjects.back().insert(key).second)
            Fail(static_cast<size_t>(mStream.tellg()), "the key " + QuoteText(key) + " is given twice");
        return true;
    }

    bool parse_error(size_t position, const std::string&, const json::exception& error) override
    {
        // The library's text has its own idea of the place in front of the reason, and raw input behind it.
        std::string reason = error.what();
        // The reason itself follows the dash: "... while parsing value - invalid literal; last
        // read: 'x'" becomes "invalid literal". The library's message for a number out of range
        // has no dash.
        const size_t dash = reason.find(" - ");
        reason = dash == std::string::npos ? "a number is too large" : reason.substr(dash + 3);
        Fail(position, "not valid JSON: " + reason.substr(0, reason.find("; last read")));
    }

private:
    [[noreturn]] void Fail(size_t charactersRead, const std::string& problem) const
    {
        // The last character read is the faulty one and is left out: in "{\nx" the x is character
        // 3, one line break lies before it, and the line is 2. The maximum keeps a position of 0
        // from wrapping around.
        const std::string_view before = mText.substr(0, std::max<size_t>(charactersRead, 1) - 1);
        throw VFileError(mFile, "line " + std::to_string(std::ranges::count(before, '\n') + 1), problem);
    }

    std::string_view mText;
    const std::string& mFile;
    std::istringstream mStream;
    std::vector<std::set<std::string>> mKeysOfOpenObjects;
};

/// Takes one character off the front of a UTF-8 text; nothing for a control character or one that Windows-1252 lacks.
std::optional<char> TakeWindows1252(std::string_view& utf8)
{
    // The text must not be empty, as front() needs a character.
    const auto first = static_cast<unsigned char>(utf8.front());
    if (first >= ' ' && first <= '~')
    {
        utf8.remove_prefix(1);
        return static_cast<char>(first);
    }
    // The upper codes are encoded in turn and compared with the front of the text. The euro sign,
    // three bytes in UTF-8, thus becomes the single byte 0x80.
    for (int code = 0x80; code <= 0xFF; ++code)
    {
        const auto character = static_cast<char>(code);
        if (const std::string encoded = ToUtf8({&character, 1}); utf8.starts_with(encoded))
        {
            utf8.remove_prefix(encoded.size());
            return character;
        }
    }
    return std::nullopt;
}

} // namespace

VJsonValue::VJsonValue(const json& value, const std::string& file, std::string place)
    : mJson(&value), mFile(&file), mPlace(std::move(place))
{
}

void VJsonValue::Fail(const std::string& problem) const
{
    throw VFileError(*mFile, mPlace.empty() ? "top level" : mPlace, problem);
}

std::string VJsonValue::MakeWarning(const std::string& problem) const
{
    return VFileError(*mFile, mPlace.empty() ? "top level" : mPlace, problem).what();
}

int64_t VJsonValue::AsInteger(int64_t min, int64_t max) const
{
    // A value above INT64_MAX would turn negative in the conversion, so unsigned numbers are
    // compared before it. A number written as 3.0 is no integer to the library and fails too.
    const bool fits = mJson->is_number_unsigned() ? mJson->get<uint64_t>() <= INT64_MAX : mJson->is_number_integer();
    if (!fits || mJson->get<int64_t>() < min || mJson->get<int64_t>() > max)
        Fail("must be a whole number from " + std::to_string(min) + " to " + std::to_string(max));
    return mJson->get<int64_t>();
}

double VJsonValue::AsNumber() const
{
    if (!mJson->is_number())
        Fail("must be a number");
    return mJson->get<double>();
}

bool VJsonValue::AsBool() const
{
    if (!mJson->is_boolean())
        Fail("must be true or false");
    return mJson->get<bool>();
}

std::string VJsonValue::AsText() const
{
    if (!mJson->is_string())
        Fail("must be a text");

    std::string text;
    for (std::string_view rest = mJson->get_ref<const std::string&>(); !rest.empty();)
    {
        const std::optional<char> character = TakeWindows1252(rest);
        if (!character)
            Fail("must be one line of characters that Windows-1252 has");
        text += *character;
    }
    return text;
}

std::string VJsonValue::AsName() const
{
    // Anything that is not a text becomes an empty name, so that one check refuses both.
    std::string name = mJson->is_string() ? mJson->get<std::string>() : "";
    if (name.empty() || name.size() > kMaxNameLength || name.find_first_not_of(kNameCharacters) != std::string::npos)
        Fail("must be a name of 1 to " + std::to_string(kMaxNameLength) + " letters, digits, '_', '-' and '.'");
    return name;
}

int32_t VJsonValue::AsChoice(std::span<const TJsonChoice> choices) const
{
    std::string words;
    for (const TJsonChoice& choice : choices)
    {
        if (mJson->is_string() && mJson->get_ref<const std::string&>() == choice.mWord)
            return choice.mValue;
        words += (words.empty() ? "" : ", ") + QuoteText(choice.mWord);
    }
    Fail("must be one of " + words);
}

std::vector<VJsonValue> VJsonValue::Elements() const
{
    if (!mJson->is_array())
        Fail("must be a list");

    std::vector<VJsonValue> elements;
    // size() is still the index of the element being added, which gives places such as
    // "events[0]".
    for (const json& element : *mJson)
        elements.emplace_back(element, *mFile, mPlace + '[' + std::to_string(elements.size()) + ']');
    return elements;
}

VJsonObject::VJsonObject(VJsonValue value) : mValue(std::move(value))
{
    if (!mValue.mJson->is_object())
        Fail("must be an object");
}

std::optional<VJsonValue> VJsonObject::Find(std::string_view key)
{
    // The key is noted even when it is missing, and only as a view: its characters must live as
    // long as this object, as those of literals do.
    mKnownKeys.push_back(key);
    const auto found = mValue.mJson->find(key);
    if (found == mValue.mJson->end())
        return std::nullopt;
    return VJsonValue(*found, *mValue.mFile, mValue.mPlace + (mValue.mPlace.empty() ? "" : ".") + std::string(key));
}

VJsonValue VJsonObject::Get(std::string_view key)
{
    std::optional<VJsonValue> value = Find(key);
    if (!value)
        Fail("the key " + QuoteText(key) + " is missing");
    return std::move(*value);
}

std::vector<VJsonValue> VJsonObject::Elements(std::string_view key)
{
    const std::optional<VJsonValue> list = Find(key);
    return list ? list->Elements() : std::vector<VJsonValue>();
}

void VJsonObject::RejectUnknownKeys() const
{
    for (const auto& member : mValue.mJson->items())
        if (std::ranges::find(mKnownKeys, member.key()) == mKnownKeys.end())
            Fail("unknown key " + QuoteText(member.key()));
}

VJsonDocument::VJsonDocument(std::string_view text, std::string file) : mFile(std::move(file))
{
    // The member is passed because the parameter has been moved from. The check has to come before
    // parse, which would accept repeated keys.
    VSyntaxCheck(text, mFile).Run();
    mRoot = std::make_unique<json>(json::parse(text));
}

// Defined here because destroying mRoot needs the complete json type, which the header only
// declares.
VJsonDocument::~VJsonDocument() = default;

VJsonValue VJsonDocument::GetRoot() const
{
    return {*mRoot, mFile, ""};
}

std::string VUniqueNames::Add(const VJsonValue& value)
{
    std::string name = value.AsName();
    if (!mNames.insert(name).second)
        value.Fail("there is already a " + mKind + " " + QuoteText(name));
    return name;
}

// Only names added earlier count, so whatever is referred to has to be read first.
std::string VUniqueNames::Refer(const VJsonValue& value) const
{
    std::string name = value.AsName();
    if (!mNames.contains(name))
        value.Fail("there is no " + mKind + " " + QuoteText(name));
    return name;
}
