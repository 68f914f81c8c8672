#pragma once
#include <string_view>

// Developer-only log lines: written on the desktop build, dropped on phones.
class LogManager {
public:
    static void Log(std::string_view str);
};
