/*
 * Ties a renderer's lifetime to the draw list and keeps its sorting layer as a name plus a cached
 * index. Setting the name stores both with the settings revision; reading the index looks the name
 * up again once that revision has moved.
 */
#include "engine/render/Renderer.h"

#include "engine/render/DrawList.h"
#include "engine/render/SortingLayers.h"

namespace engine {

Renderer::Renderer() {
    DrawList::Add(this);
}

Renderer::~Renderer() {
    DrawList::Remove(this);
}

void Renderer::SetSortingLayerName(std::string name) {
    int index = SortingLayers::IndexOf(name);
    if (index < 0) {
        SortingLayers::ReportUnknown(name);
        name = "Default";
        index = SortingLayers::IndexOf(name);
    }
    layerName_ = std::move(name);
    layerIndex_ = index;
    layerRevision_ = SortingLayers::revision();
}

int Renderer::sortingLayerIndex() const {
    uint32_t rev = SortingLayers::revision();
    if (layerRevision_ != rev) {
        // The layer list changed since the name was set: find it again, Default if it went.
        layerIndex_ = SortingLayers::IndexOf(layerName_);
        // layerName_ stays as set, so a layer that returns in a later list is found again.
        if (layerIndex_ < 0) layerIndex_ = SortingLayers::IndexOf("Default");
        layerRevision_ = rev;
    }
    return layerIndex_;
}

void Renderer::Describe(TypeBuilder<Renderer>& t) {
    t.Property("sortingLayer", &Renderer::SetSortingLayerName);
    t.Property("sortingOrder", &Renderer::SetSortingOrder);
}

}  // namespace engine
