#pragma once
// Everything needed to animate nodes: include this one header in game code.

#include "engine/actions/Composites.h"
#include "engine/actions/Easing.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
