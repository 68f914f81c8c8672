#pragma once
#include "game/stage_ui/MsgMiniWindow.h"

// A line of text beside an icon the template carries.
class MsgIconMiniWindow : public MsgMiniWindow {};
