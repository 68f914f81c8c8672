/*
 * Defines the stage interface's only member that is not pure virtual.
 */
#include "game/stage/StageUI.h"

StageUI::~StageUI() = default;
