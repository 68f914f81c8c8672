#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Reads the designers' table files: lines at LF, cells at commas, no quoting. A CR cuts the rest
// of its line, so CR LF files read the same as LF ones.
class CSVParser {
public:
    // The lines of the text resource at path; "Can't Find " + path and nothing when there is none.
    static std::optional<std::vector<std::string>> CSV2LinesToPath(const std::string& path);
    // path with "/" appended, unless it is empty or already ends with one.
    static std::string SafePathEnd(const std::string& path);
    // A text ending with LF yields a last, empty line.
    static std::vector<std::string> CSV2LinesToString(std::string_view text);
    // The cells of a line; "Empty Cell" and nothing when any cell is empty.
    static std::optional<std::vector<std::string>> CSVLines2Columns(std::string_view line);
    static std::optional<std::vector<std::string>> CSVFirstLine(std::string_view text);
    // The bytes of a file on disk, read through a copy beside it so a file held open by a
    // spreadsheet can still be read. Nothing for an empty file; "null" and nothing for a missing one.
    static std::optional<std::vector<uint8_t>> SafeFCSVEncoding(const std::string& csvFile);
};
