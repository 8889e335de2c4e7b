#pragma once

/// The process's one object of type T. It is never destroyed, so the module's statics can still leave the host's
/// registries while the process ends. For the platform's source files only.
template <class T>
T& Immortal()
{
    static T* const sObject = new T;
    return *sObject;
}
