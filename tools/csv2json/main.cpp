// csv2json <csv-folder> <output-folder>: converts every table file into its table text
// (<output-folder>/<class>.json). Each refused line is reported as "file:line: reason"; a table
// with any refused line is not written and the run exits 1, so a broken table never ships; an
// earlier text of it stays until a new one is complete, so the game already built still starts.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

#include <unistd.h>

#include "engine/platform/Log.h"
#include "game/GameData/CSVParser.h"
#include "game/GameData/DataClass/DataTableList.h"

namespace fs = std::filesystem;

namespace {

bool ReadFile(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

// Several build folders may convert into the same output folder at once, so each run writes its
// own temporary file and renames it into place: readers see the old text or the new one.
bool WriteAtomically(const std::string& path, const std::string& content) {
    const std::string temp = path + "." + std::to_string(getpid()) + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(content.data(), static_cast<std::streamsize>(content.size()));
        out.flush();
        if (!out) {
            std::error_code ec;
            fs::remove(temp, ec);
            return false;
        }
    }
    std::error_code ec;
    fs::rename(temp, path, ec);
    if (ec) fs::remove(temp, ec);
    return !ec;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: csv2json <csv-folder> <output-folder>\n");
        return 2;
    }
    // The parser's reasons reach us through the reject callback, with their file and line.
    engine::Log::SetEcho(false);
    const std::string csvFolder = CSVParser::SafePathEnd(argv[1]);
    const std::string outFolder = CSVParser::SafePathEnd(argv[2]);

    std::error_code ec;
    fs::create_directories(outFolder, ec);
    if (ec) {
        std::fprintf(stderr, "Can't write %s\n", outFolder.c_str());
        return 1;
    }

    int broken = 0;
    for (const auto& table : DataTableList::All()) {
        const std::string csvPath = csvFolder + std::string(table.csvFile);
        const std::string outPath = outFolder + std::string(table.className) + ".json";
        std::string csv, json;
        bool ok = ReadFile(csvPath, csv);
        if (!ok) {
            std::fprintf(stderr, "Can't Find %s\n", csvPath.c_str());
        } else {
            ok = table.convert(csv, json, [&](int line, const std::string& reason) {
                std::fprintf(stderr, "%s:%d: %s\n", csvPath.c_str(), line, reason.c_str());
            });
        }
        if (ok && !WriteAtomically(outPath, json)) {
            std::fprintf(stderr, "Can't write %s\n", outPath.c_str());
            ok = false;
        }
        if (!ok) ++broken;
    }
    if (broken > 0) {
        std::fprintf(stderr, "csv2json: %d of %zu tables not converted\n", broken,
                     DataTableList::All().size());
        return 1;
    }
    std::printf("csv2json: %zu tables into %s\n", DataTableList::All().size(), outFolder.c_str());
    return 0;
}
