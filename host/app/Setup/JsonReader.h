#pragma once

#include <nlohmann/json_fwd.hpp>

#include <concepts>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Strict reading of a JSON file: whatever is not as expected throws a VFileError that names its place.

struct TJsonChoice
{
    std::string_view mWord;
    int32_t mValue;
};

/// A value that knows its place, such as "networks[0].frames[2].length". It must not outlive its document.
class VJsonValue
{
public:
    VJsonValue(const nlohmann::json& value, const std::string& file, std::string place);

    const std::string& GetPlace() const { return mPlace; }
    [[noreturn]] void Fail(const std::string& problem) const;
    /// For what the program goes on with: one line that names the file and the place, as the error of Fail does.
    std::string MakeWarning(const std::string& problem) const;

    int64_t AsInteger(int64_t min, int64_t max) const;
    double AsNumber() const;
    bool AsBool() const;
    /// One line of text, turned into Windows-1252.
    std::string AsText() const;
    /// A text that every stored form can hold: letters, digits, '_', '-' and '.'.
    std::string AsName() const;
    int32_t AsChoice(std::span<const TJsonChoice> choices) const;
    std::vector<VJsonValue> Elements() const;

    /// Reads whatever the field's type can hold.
    void ReadInto(bool& field) const { field = AsBool(); }
    void ReadInto(double& field) const { field = AsNumber(); }
    void ReadInto(std::string& field) const { field = AsText(); }
    template <std::integral T>
    void ReadInto(T& field) const
    {
        field = static_cast<T>(AsInteger(std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    }
    template <class T>
    void ReadInto(std::optional<T>& field) const
    {
        ReadInto(field.emplace());
    }

private:
    friend class VJsonObject;

    const nlohmann::json* mJson;
    const std::string* mFile;
    std::string mPlace;
};

/// An object that remembers the keys it was asked for, so that it can tell the others.
class VJsonObject
{
public:
    explicit VJsonObject(VJsonValue value);

    [[noreturn]] void Fail(const std::string& problem) const { mValue.Fail(problem); }

    std::optional<VJsonValue> Find(std::string_view key);
    /// The key must be there.
    VJsonValue Get(std::string_view key);
    /// A missing list is an empty one.
    std::vector<VJsonValue> Elements(std::string_view key);

    /// A missing key leaves the field as it is.
    template <class T>
    void Read(std::string_view key, T& field)
    {
        if (const std::optional<VJsonValue> value = Find(key))
            value->ReadInto(field);
    }

    template <class T>
    void Read(std::string_view key, T& field, int64_t min, int64_t max)
    {
        if (const std::optional<VJsonValue> value = Find(key))
            field = value->AsInteger(min, max);
    }

    template <class T>
    void Read(std::string_view key, T& field, std::span<const TJsonChoice> choices)
    {
        if (const std::optional<VJsonValue> value = Find(key))
            field = value->AsChoice(choices);
    }

    /// To be called when everything is read.
    void RejectUnknownKeys() const;

private:
    VJsonValue mValue;
    std::vector<std::string_view> mKnownKeys;
};

class VJsonDocument
{
public:
    VJsonDocument(std::string_view text, std::string file);
    ~VJsonDocument();

    VJsonValue GetRoot() const;

private:
    std::string mFile;
    std::unique_ptr<nlohmann::json> mRoot;
};

/// The names of the things of one kind.
class VUniqueNames
{
public:
    explicit VUniqueNames(std::string kind) : mKind(std::move(kind)) {}

    /// The name must be new.
    std::string Add(const VJsonValue& value);
    /// The name must have been added.
    std::string Refer(const VJsonValue& value) const;

private:
    std::string mKind;
    std::set<std::string> mNames;
};
