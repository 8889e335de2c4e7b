#pragma once

class VFlexRayController;

/// Moves one value set of a parameter table to and from the registers of a controller model. The database set
/// (`set` true) goes with the model's default values, the manual set with its current values.
class VFlexRayControllerGlobal
{
public:
    virtual void InitFlags(bool set) = 0;

    /// Both choose the mapping by the model's hardware type, and do nothing for a type that has none.
    void GetParametersFromController(VFlexRayController& model, bool set);
    void SetParametersInController(VFlexRayController& model, bool set);

protected:
    ~VFlexRayControllerGlobal() = default;

private:
    virtual void SetRegisterValuesMotIP(VFlexRayController& model, bool set) = 0;
    virtual void GetRegisterValuesMotIP(VFlexRayController& model, bool set) = 0;
    virtual void SetRegisterValuesERay(VFlexRayController& model, bool set) = 0;
    virtual void GetRegisterValuesERay(VFlexRayController& model, bool set) = 0;
};
