/*
 * Scans the text once from left to right, gathering literal characters in a pending string and
 * keeping a stack of open colours. A tag it recognises first flushes the pending text under the
 * colour in force, then pushes or pops the stack, so no run mixes two colours.
 */
#include "engine/ui/RichText.h"

namespace engine {

std::vector<TextRun> ParseRichText(std::string_view text) {
    std::vector<TextRun> runs;
    std::vector<Color> open;
    std::string pending;
    auto flush = [&] {
        if (pending.empty()) return;
        const bool tagged = !open.empty();
        const Color c = tagged ? open.back() : Color{};
        // Stretches that meet with the same colour are joined, so an empty colour pair between a
        // and b still gives one untagged run, ab.
        if (!runs.empty() && runs.back().tagged == tagged && (!tagged || runs.back().color == c))
            runs.back().text += pending;
        else
            runs.push_back({pending, tagged, c});
        pending.clear();
    };
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            const size_t end = text.find('>', i + 1);
            if (end != std::string_view::npos) {
                const std::string_view tag = text.substr(i + 1, end - i - 1);
                Color c;
                constexpr std::string_view kOpen = "color=#";
                // Taking one off the prefix length leaves the # in what FromHex receives.
                if (tag.starts_with(kOpen) && Color::FromHex(tag.substr(kOpen.size() - 1), c)) {
                    flush();
                    open.push_back(c);
                    i = end + 1;
                    continue;
                }
                if (tag == "/color" && !open.empty()) {
                    flush();
                    open.pop_back();
                    i = end + 1;
                    continue;
                }
            }
        }
        // Not a tag we read: the bracket is text, and what follows it is read afresh.
        pending += text[i++];
    }
    flush();
    return runs;
}

}  // namespace engine
