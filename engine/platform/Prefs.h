#pragma once
#include <string>

namespace engine {

// Persistent integer settings, one JSON object in the data folder. Read on first use; changes stay
// in memory until Save, which the runner also calls at exit.
class Prefs {
public:
    static bool HasKey(const std::string& key);
    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetInt(const std::string& key, int value);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    // Writes the file atomically when something changed since the last save; false on failure.
    static bool Save();

    static std::string filePath();  // in Platform::dataPath()
};

}  // namespace engine
