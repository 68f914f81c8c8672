#pragma once
#include <cstddef>
#include <vector>

namespace engine {

class Renderer;

// What is drawn this frame, back to front: every live, enabled renderer on an active object that
// has something to draw, ordered by sorting layer, then sorting order, then creation. The drawing
// backend walks it; tests read it.
class DrawList {
public:
    static std::vector<Renderer*> Collect();
    static void Collect(std::vector<Renderer*>& out);
    // Whether a draws before (under) b.
    static bool DrawsBefore(const Renderer& a, const Renderer& b);

    // Renderers that exist, drawable or not.
    static size_t rendererCount();

private:
    friend class Renderer;
    static void Add(Renderer* r);
    static void Remove(Renderer* r);
};

}  // namespace engine
