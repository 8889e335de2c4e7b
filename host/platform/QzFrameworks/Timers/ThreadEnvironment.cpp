/*
 * Gives each thread its own environment, built on the thread's first call and destroyed when the
 * thread ends.
 */
#include "QzFrameworks/Timers/ThreadEnvironment.h"

VThreadEnvironment& VThreadEnvironment::Current()
{
    thread_local VThreadEnvironment sEnvironment;
    return sEnvironment;
}
