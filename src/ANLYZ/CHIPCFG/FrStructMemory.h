#pragma once

#include "ANLYZ/CHIPCFG/FlexRayHwStruct.h"
#include "QzUtils/Assert.h"
#include "QzUtils/Text.h"

#include <algorithm>
#include <new>
#include <utility>

/// The buffers and lists that a FLEXRAYHW owns. A failed allocation is an assertion, and leaves the pointer null.
namespace FrStructMemory
{
/// Cuts the text to the field, and leaves nothing of an older text behind it.
inline void SetField(std::span<char> field, std::string_view text)
{
    std::fill(field.begin() + CopyText(field, text), field.end(), '\0');
}

/// Cuts and terminates a text that the host may have left unterminated.
inline void Terminate(std::span<char> field)
{
    field.back() = '\0';
}

/// One of the text buffers of a hardware type's entry.
struct TBuffer
{
    char*& (*mPointerIn)(FrNicConf& entry);
    size_t mSize;
    const char* mAssertion;

    /// Allocates the buffer when it is missing.
    void Set(FrNicConf& entry, std::string_view text, const char* assertion = nullptr) const
    {
        char*& buffer = mPointerIn(entry);
        if (!buffer)
            buffer = new (std::nothrow) char[mSize];
        QZ_ASSERT(buffer, assertion ? assertion : mAssertion);
        if (buffer)
            SetField({buffer, mSize}, text);
    }

    void Free(FrNicConf& entry) const { delete[] std::exchange(mPointerIn(entry), nullptr); }

    std::string_view TextIn(const char* buffer) const { return buffer ? TextOf({buffer, mSize}) : ""; }
};

inline constexpr size_t kRegisterStringSize = 8000;

inline constexpr TBuffer kUserParams{[](FrNicConf& entry) -> char*& { return entry.mCCParam.mCCUserParams; },
                                     kRegisterStringSize, "frstruct->mFRNICConfArray[i].mCCParam.mCCUserParams"};
inline constexpr TBuffer kDescription{[](FrNicConf& entry) -> char*& { return entry.mCCParam.mCCParameterDescription; },
                                      kRegisterStringSize,
                                      "frstruct->mFRNICConfArray[i].mCCParam.mCCParameterDescription"};
inline constexpr TBuffer kDefaults{[](FrNicConf& entry) -> char*& { return entry.mCCParam.mCCParameter; },
                                   kRegisterStringSize, "frstruct->mFRNICConfArray[i].mCCParam.mCCParameter"};
inline constexpr TBuffer kHeadline{[](FrNicConf& entry) -> char*& { return entry.mCCParam.mRegisterHeadline; }, 20,
                                   "frstruct->mFRNICConfArray[i].mCCParam.mRegisterHeadline"};
inline constexpr TBuffer kExtension{[](FrNicConf& entry) -> char*& { return entry.mCCParam.mFileExtension; }, 10,
                                    "frstruct->mFRNICConfArray[i].mCCParam.mFileExtension"};
inline constexpr TBuffer kModeList{[](FrNicConf& entry) -> char*& { return entry.mMode.mModeList; }, 50,
                                   "frstruct->mFRNICConfArray[i].mMode.mModeList"};
inline constexpr TBuffer kVersion{[](FrNicConf& entry) -> char*& { return entry.mVersion; }, 1000,
                                  "frstruct->mFRNICConfArray[i].mVersion"};

inline std::span<FrParamRecord> RecordsOf(const FrProtocolParamSet& parameters)
{
    return {parameters.mParamArray, parameters.mParamArray ? parameters.mParamCount : 0};
}

/// Keeps an array that has the right length. What the records hold afterwards is open.
inline void ResizeRecords(FrProtocolParamSet& parameters, size_t count)
{
    if (RecordsOf(parameters).size() != count || count == 0)
    {
        delete[] parameters.mParamArray;
        parameters.mParamArray = count > 0 ? new (std::nothrow) FrParamRecord[count] : nullptr;
        QZ_ASSERT(parameters.mParamArray || count == 0, "frstruct->mProtocolParamSet.mParamArray");
    }
    parameters.mParamCount = parameters.mParamArray ? static_cast<uint32_t>(count) : 0;
}

template <class Node>
const Node* FirstOf(const FrListHead<Node>* list)
{
    return list ? list->mFirst : nullptr;
}

template <class Node>
void ClearList(FrListHead<Node>* list)
{
    if (!list)
        return;
    while (list->mFirst)
        delete std::exchange(list->mFirst, list->mFirst->mNext);
    list->mCount = 0;
}

template <class Node>
Node& Append(FrListHead<Node>& list, const Node& content = {})
{
    Node** link = &list.mFirst;
    while (*link)
        link = &(*link)->mNext;
    *link = new Node(content);
    (*link)->mNext = nullptr;
    ++list.mCount;
    return **link;
}
} // namespace FrStructMemory
