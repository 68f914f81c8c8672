/*
 * Writes each analytics event as one JSON line at the end of a file, logging a failure without
 * stopping the game.
 */
#include "game/ads/JsonLinesAnalytics.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"

JsonLinesAnalytics::JsonLinesAnalytics() : file_(engine::Platform::dataPath() + "/" + kFileName) {}

void JsonLinesAnalytics::CustomEvent(const std::string& name, const Values& values) {
    nlohmann::ordered_json line;
    line["event"] = name;
    // Set first, so that an event without values still carries an empty object.
    line["values"] = nlohmann::ordered_json::object();
    for (const auto& [key, value] : values) line["values"][key] = value;
    std::ofstream out(file_, std::ios::app | std::ios::binary);
    if (out) out << line.dump() << '\n' << std::flush;
    // Catches a failed open as well as a failed write.
    if (!out) engine::Log::Error("Can't write analytics.jsonl");
}
