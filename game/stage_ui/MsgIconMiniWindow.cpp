/*
 * Registers the icon variant, which takes its text handling unchanged from MsgMiniWindow.
 */
#include "game/stage_ui/MsgIconMiniWindow.h"

REGISTER_COMPONENT(MsgIconMiniWindow, "MsgIconMiniWindow")
