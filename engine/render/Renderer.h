#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Rect.h"
#include "engine/resources/ComponentRegistry.h"

namespace engine {

// Base of everything the draw list orders: a sorting layer (by name, ordered in the project's
// sorting layer settings) and an order within it. Drawing goes by layer, then order, then creation.
class Renderer : public Behaviour {
public:
    ~Renderer() override;

    const std::string& sortingLayerName() const { return layerName_; }
    // An unknown name logs one error (once per name) and puts the renderer on "Default".
    void SetSortingLayerName(std::string name);
    // Position of the layer in the settings; later layers draw on top.
    int sortingLayerIndex() const;
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    // Whether there is anything to draw (a sprite, live particles).
    virtual bool hasContent() const = 0;
    // Axis-aligned world rectangle of what is drawn.
    virtual Rect worldBounds() const = 0;

    static void Describe(TypeBuilder<Renderer>& t);

protected:
    Renderer();

private:
    friend class DrawList;
    std::string layerName_ = "Default";
    mutable int layerIndex_ = 0;
    mutable uint32_t layerRevision_ = 0;  // settings revision layerIndex_ was looked up in
    int sortingOrder_ = 0;
    uint32_t listIndex_ = UINT32_MAX;  // place in the draw list's registry
};

}  // namespace engine
