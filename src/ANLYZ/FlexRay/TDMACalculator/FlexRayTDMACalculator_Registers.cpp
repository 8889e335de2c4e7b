/*
 * Carries parameter values between a controller's named registers and the parameter set, guided by
 * rows of TRegisterField. kRegisterNotSet stands for a register without a value in both
 * directions.
 */
#include "ANLYZ/FlexRay/Controller/FlexRayController.h"
#include "ANLYZ/FlexRay/TDMACalculator/FlexRayTDMACalculator.h"
#include "ANLYZ/FlexRay/TDMACalculator/RegisterField.h"

#include <bit>

void VFlexRayTDMACalculator::StoreFromRegister(bool set, ParamId id, double value)
{
    SetValue(set, id, value, ParamStatus::Present | ParamStatus::FromRegister);
}

void VFlexRayTDMACalculator::ReadRegisterField(const VFlexRayController& model, bool set, const TRegisterField& field)
{
    const int32_t word = GetRegisterFromController(model, set, std::string(field.mRegister));
    if (word != kRegisterNotSet)
    {
        // The mask must not be 0, or the shift would be 32. Mask 0x0F00 turns 0x1234 into 0x0200
        // >> 8 = 2.
        const uint32_t bits = (static_cast<uint32_t>(word) & field.mMask) >> std::countr_zero(field.mMask);
        StoreFromRegister(set, field.mParam, field.mCoding.mToValue(bits));
    }
    else if (field.mWhenUnset == WhenUnset::kClear)
    {
        MarkAbsent(set, field.mParam);
    }
}

void VFlexRayTDMACalculator::WriteRegisterFields(VFlexRayController& model, bool set,
                                                 std::span<const TRegisterField> fields, bool keepOtherBits) const
{
    // The inner loop advances the iterator past all neighbouring rows of one register, which is
    // then written once. If its rows were scattered, a later group would start from 0 unless
    // keepOtherBits is set.
    for (auto field = fields.begin(); field != fields.end();)
    {
        const std::string name(field->mRegister);
        const int32_t before = GetRegisterFromController(model, set, name);
        uint32_t word = keepOtherBits && before != kRegisterNotSet ? static_cast<uint32_t>(before) : 0;
        bool anyPresent = false;
        for (; field != fields.end() && field->mRegister == name; ++field)
        {
            if (!field->mCoding.mToField || !IsPresent(set, field->mParam))
                continue;
            const uint32_t bits = field->mCoding.mToField(GetValue(set, field->mParam));
            word = (word & ~field->mMask) | ((bits << std::countr_zero(field->mMask)) & field->mMask);
            anyPresent = true;
        }
        // Without any present parameter the register becomes unset, even if keepOtherBits is set.
        SetRegisterInController(model, set, name, anyPresent ? static_cast<int32_t>(word) : kRegisterNotSet);
    }
}
