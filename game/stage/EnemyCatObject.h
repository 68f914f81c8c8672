#pragma once
#include "game/stage/TouchObject.h"

// A touch object kind that sectors may carry; it has no reaction of its own.
class EnemyCatObject : public TouchObject {};
