/*
 * Defines the virtual destructor through which concrete adverts are deleted.
 */
#include "game/ads/AdUnit.h"

AdUnit::~AdUnit() = default;
