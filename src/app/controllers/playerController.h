#pragma once
// The player controller (`ctr::player`) in one include: every player action and
// the life of a game run through these functions.

#include "app/controllers/player/Build.h"
#include "app/controllers/player/Gathering.h"
#include "app/controllers/player/ItemPacks.h"
#include "app/controllers/player/Items.h"
#include "app/controllers/player/Living.h"
#include "app/controllers/player/Production.h"
#include "app/controllers/player/Start.h"
#include "app/controllers/player/Time.h"
#include "app/controllers/player/Travel.h"
#include "app/controllers/player/Views.h"
