#pragma once

// The three adverts the game knows.
enum class ADType { Catnip30 = 0, Catnip10 = 1, StageBetween = 2 };
