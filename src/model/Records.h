#pragma once
// Every record class of the game database in one include.

#include "model/Arena.h"
#include "model/Behavior.h"
#include "model/Command.h"
#include "model/Lotr.h"
#include "model/Objecte.h"
#include "model/Upgrade.h"
#include "model/Weapon.h"
