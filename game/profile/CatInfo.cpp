/*
 * Adds one meal to a cat's running totals, without a limit.
 */
#include "game/profile/CatInfo.h"

void CatInfo::EatFood(int eatingValue, int heartValue) {
    heartAmount += heartValue;
    eatingPoint += eatingValue;
}
