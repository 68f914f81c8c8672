#pragma once
#include "game/stage_ui/BtnMiniWindow.h"

// The button window with the catnip icon of the advert offers; it behaves as the plain one.
class BtnIconMiniWindow : public BtnMiniWindow {};
