#pragma once
#include <string>

#include "game/ads/AnalyticsService.h"

// The desktop build's analytics: each event appended to a file as one JSON line,
//   {"event":"GameOver","values":{"GameScore":2}}
// with the values in the order sent. The file is opened, written and closed per event, so every
// line is on disk once the call returns.
class JsonLinesAnalytics : public AnalyticsService {
public:
    static constexpr const char* kFileName = "analytics.jsonl";

    // The file analytics.jsonl in the persistent data folder.
    JsonLinesAnalytics();
    explicit JsonLinesAnalytics(std::string file) : file_(std::move(file)) {}

    void CustomEvent(const std::string& name, const Values& values) override;
    const std::string& file() const { return file_; }

private:
    std::string file_;
};
