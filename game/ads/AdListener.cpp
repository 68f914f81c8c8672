/*
 * Gives the listener interface its virtual destructor, defined out of line.
 */
#include "game/ads/AdListener.h"

AdListener::~AdListener() = default;
