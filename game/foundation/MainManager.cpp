/*
 * Defines the virtual destructor that lets managers be deleted through this interface.
 */
#include "game/foundation/MainManager.h"

MainManager::~MainManager() = default;
