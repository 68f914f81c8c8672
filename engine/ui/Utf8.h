#pragma once
#include <string>
#include <string_view>

namespace engine {

// Reads the code point starting at byte pos and moves pos past it. A malformed or cut-off
// sequence reads as U+FFFD and moves one byte, so broken text still shows and never splits a
// valid character.
char32_t DecodeUtf8(std::string_view s, size_t& pos);
void AppendUtf8(std::string& out, char32_t cp);
// Glyphs drawn about twice as wide as Latin ones: Hangul, CJK, kana, full-width forms, emoji.
bool IsWideCodePoint(char32_t cp);
// Scripts written without spaces, where a line may break between any two characters.
bool BreaksAnywhere(char32_t cp);

}  // namespace engine
