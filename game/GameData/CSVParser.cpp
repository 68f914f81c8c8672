/*
 * Turns table text into lines and lines into cells, and reads raw file bytes for callers that need
 * them undecoded. Line splitting leaves any CR in place; it is cut only when a line is split into
 * cells. Failures come back as an empty optional, so callers must test the result before using it.
 */
#include "game/GameData/CSVParser.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/platform/Log.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TextAsset.h"

namespace fs = std::filesystem;

std::optional<std::vector<std::string>> CSVParser::CSV2LinesToPath(const std::string& path) {
    auto* asset = engine::Resources::TryLoad<engine::TextAsset>(path);
    if (!asset) {
        engine::Log::Error("Can't Find " + path);
        return std::nullopt;
    }
    return CSV2LinesToString(asset->text());
}

std::string CSVParser::SafePathEnd(const std::string& path) {
    // An empty path stays empty, since adding a slash would turn it into the root.
    if (path.empty() || path.back() == '/') return path;
    return path + "/";
}

// "a\nb\n" gives "a", "b" and "", and an empty text gives one empty line.
std::vector<std::string> CSVParser::CSV2LinesToString(std::string_view text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t lf = text.find('\n'); lf != std::string_view::npos; lf = text.find('\n', start)) {
        lines.emplace_back(text.substr(start, lf - start));
        start = lf + 1;
    }
    lines.emplace_back(text.substr(start));
    return lines;
}

std::optional<std::vector<std::string>> CSVParser::CSVLines2Columns(std::string_view line) {
    // Without a CR, find returns npos and substr keeps the whole line.
    line = line.substr(0, line.find('\r'));
    std::vector<std::string> cells;
    size_t start = 0;
    for (size_t comma = line.find(','); comma != std::string_view::npos; comma = line.find(',', start)) {
        cells.emplace_back(line.substr(start, comma - start));
        start = comma + 1;
    }
    // The text after the last comma is a cell too, so "a,b," has an empty third cell and is
    // refused. An empty line is one empty cell and is refused as well.
    cells.emplace_back(line.substr(start));
    for (const auto& cell : cells) {
        if (cell.empty()) {
            engine::Log::Error("Empty Cell");
            return std::nullopt;
        }
    }
    return cells;
}

std::optional<std::vector<std::string>> CSVParser::CSVFirstLine(std::string_view text) {
    return CSVLines2Columns(text.substr(0, text.find('\n')));
}

std::optional<std::vector<uint8_t>> CSVParser::SafeFCSVEncoding(const std::string& csvFile) {
    // The error_code overloads report file system failures here instead of throwing.
    std::error_code ec;
    if (!fs::exists(csvFile, ec)) {
        engine::Log::Info("null");
        return std::nullopt;
    }
    // "Items.csv" is copied to "Items.csv+temp.csv", replacing a copy left from before.
    const std::string copy = csvFile + "+temp.csv";
    fs::copy_file(csvFile, copy, fs::copy_options::overwrite_existing, ec);
    if (ec) {
        engine::Log::Error("Can't Find " + csvFile);
        return std::nullopt;
    }
    std::vector<uint8_t> bytes;
    {
        // Binary mode keeps CR LF pairs as they are. The inner scope closes the stream before the
        // removal, which Windows would refuse for an open file.
        std::ifstream in(copy, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // A failed removal is ignored and the bytes are still returned.
    fs::remove(copy, ec);
    if (bytes.empty()) return std::nullopt;
    return bytes;
}
