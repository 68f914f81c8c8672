#pragma once

// The four grid directions of the train and the lobby cats; stored as integers in tables and saves.
enum class Direction : int { Default = 0, Up = 1, Right = 2, Left = 3, Down = 4 };
