#include "game/stage_ui/UIManager.h"

REGISTER_COMPONENT(UIManager, "UIManager");
