/*
 * Counts each call without reading the event, so null will do.
 */
#include "CountingSink.h"

void VCountingSink::MainDispatcher(VGeneralEvent*)
{
    ++mCount;
}
