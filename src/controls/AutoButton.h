#pragma once
// The picture button lives in app/ now, below every window that uses it.
#include "app/AutoButton.h"
