#pragma once

// The audio manager's two channels.
enum class Channel : int { Music = 0, Sound = 1 };
