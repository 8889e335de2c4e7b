#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// The value of a trace cell or of a system variable.
class VVariant
{
public:
    enum VType
    {
        kEmpty = 0,
        kLong = 1,
        kULong = 2,
        kDouble = 3,
        kString = 4,
        kByteArray = 5,
        kLongLong = 8,
    };

    VVariant() = default;
    explicit VVariant(int32_t value) : mValue(value) {}
    explicit VVariant(uint32_t value) : mValue(value) {}
    explicit VVariant(int64_t value) : mValue(value) {}
    explicit VVariant(double value) : mValue(value) {}

    VType GetType() const
    {
        constexpr VType kTypes[] = {kEmpty, kLong, kULong, kDouble, kString, kByteArray, kLongLong};
        return kTypes[mValue.index()];
    }
    bool IsEmpty() const { return GetType() == kEmpty; }
    void Clear() { mValue = std::monostate{}; }

    // A number is taken only by a variant that is empty or already of its type.
    void SetULong(uint32_t value) { SetNumber(value); }
    void SetLongLong(int64_t value) { SetNumber(value); }
    void SetDouble(double value) { SetNumber(value); }
    /// The text is in the host's own code page.
    void SetStringAndCP(std::string_view text) { mValue.emplace<std::string>(text); }
    void SetByteArray(std::span<const uint8_t> bytes)
    {
        mValue.emplace<std::vector<uint8_t>>(bytes.begin(), bytes.end());
    }

    // These throw when the variant holds another type.
    int32_t GetLong() const { return std::get<int32_t>(mValue); }
    uint32_t GetULong() const { return std::get<uint32_t>(mValue); }
    int64_t GetLongLong() const { return std::get<int64_t>(mValue); }
    double GetDouble() const { return std::get<double>(mValue); }
    const std::string& GetString() const { return std::get<std::string>(mValue); }
    const std::vector<uint8_t>& GetByteArray() const { return std::get<std::vector<uint8_t>>(mValue); }

    /// Any kind of number; false for the other types.
    bool ToDouble(double& value) const;

    bool operator==(const VVariant&) const = default;

private:
    template <class T>
    void SetNumber(T value)
    {
        if (IsEmpty() || std::holds_alternative<T>(mValue))
            mValue = value;
    }

    std::variant<std::monostate, int32_t, uint32_t, double, std::string, std::vector<uint8_t>, int64_t> mValue;
};

inline bool VVariant::ToDouble(double& value) const
{
    switch (GetType())
    {
    case kLong:
        value = GetLong();
        return true;
    case kULong:
        value = GetULong();
        return true;
    case kLongLong:
        value = static_cast<double>(GetLongLong());
        return true;
    case kDouble:
        value = GetDouble();
        return true;
    default:
        return false;
    }
}
