#pragma once

// Which stage the stage scene plays: the tutorial, the next story stage or a random one.
enum class GameMode : int { StageMode = 0, PracticMode = 1, RandomMode = 2 };
