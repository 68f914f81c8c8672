/*
 * Registers BtnIconMiniWindow, whose behaviour comes unchanged from BtnMiniWindow.
 */
#include "game/stage_ui/BtnIconMiniWindow.h"

REGISTER_COMPONENT(BtnIconMiniWindow, "BtnIconMiniWindow")
