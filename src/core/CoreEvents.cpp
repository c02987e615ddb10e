/*
 * Creates the one shared CoreEvents at first use and never deletes it.
 */
#include "core/CoreEvents.h"

CoreEvents& CoreEvents::instance()
{
    static CoreEvents* events = new CoreEvents;
    return *events;
}
