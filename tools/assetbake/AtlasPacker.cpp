/*
 * Sorts rectangles by height and lays them in rows, trying wider sheets until the result is no
 * taller than wide or the width limit is reached. One row-layout function serves both to measure a
 * trial width and, given an output list, to store the places, so the measured height matches the
 * final layout.
 */
#include "tools/assetbake/AtlasPacker.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace assetbake {

namespace {

int ShelfHeight(const std::vector<AtlasPacker::Size>& sizes, const std::vector<size_t>& order, int padding,
                int width, std::vector<AtlasPacker::Place>* out) {
    int x = padding, y = padding, shelf = 0;
    for (size_t i : order) {
        const AtlasPacker::Size& s = sizes[i];
        // The second test keeps the first rectangle of a row from opening yet another row. With
        // width 64 and padding 2, two 30-wide rectangles get separate rows, since 34 + 30 + 2 is
        // 66.
        if (x + s.w + padding > width && x > padding) {
            y += shelf + padding;
            x = padding;
            shelf = 0;
        }
        if (out) (*out)[i] = {x, y};
        x += s.w + padding;
        shelf = std::max(shelf, s.h);
    }
    return y + shelf + padding;
}

}  // namespace

AtlasPacker::Size AtlasPacker::Pack(const std::vector<Size>& sizes, int padding, std::vector<Place>& out) {
    out.assign(sizes.size(), {});
    if (sizes.empty()) return {1, 1};
    std::vector<size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), 0);
    // Ties keep their input order, which makes the layout repeatable; places are still stored by
    // input index.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return sizes[a].h > sizes[b].h; });

    long long area = 0;
    int widest = 0;
    for (const Size& s : sizes) {
        area += static_cast<long long>(s.w + padding) * (s.h + padding);
        widest = std::max(widest, s.w + 2 * padding);
    }
    // Power-of-two widths from the square root of the area up, until the height no longer exceeds it.
    int width = 64;
    while (width < widest || static_cast<long long>(width) * width < area) width *= 2;
    int height = ShelfHeight(sizes, order, padding, width, nullptr);
    while (height > width && width < 8192) {
        width *= 2;
        height = ShelfHeight(sizes, order, padding, width, nullptr);
    }
    // The width is trimmed to what the rows use, so small atlases stay small.
    ShelfHeight(sizes, order, padding, width, &out);
    int used = 0;
    for (size_t i = 0; i < sizes.size(); ++i) used = std::max(used, out[i].x + sizes[i].w + padding);
    return {used, height};
}

}  // namespace assetbake
