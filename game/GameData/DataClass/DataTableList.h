#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/GameData/DataClass/DataTable.h"

// The twenty tables by file and class name, in the order their files are converted and loaded
// (DataTables.inc), each with the two conversions the authoring tool needs.
class DataTableList {
public:
    struct Entry {
        std::string_view csvFile;    // "DataStage.csv"
        std::string_view className;  // "DataStage", also the table text's resource name
        // A table file to its table text; false when any line was refused (see DataTable::FromCSV).
        bool (*convert)(std::string_view csv, std::string& json, const CSVRejectLine& reject);
        // The row count of a table text read into the table class, or nothing (with `error`).
        std::optional<size_t> (*load)(std::string_view json, std::string* error);
    };

    static const std::vector<Entry>& All();
    static const Entry* Find(std::string_view className);
};
