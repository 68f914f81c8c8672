#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/resources/ComponentRegistry.h"

namespace engine {
class Button;
class RectTransform;
class Text;
}  // namespace engine
class BtnNewShop;

// One shop part's panel in the panel shop: its current list's offers under a cover that the
// first tap takes off (the profile remembers the tap until the part gets a new list).
class PanNewShop : public engine::Behaviour {
public:
    engine::Ref<engine::Button> btnCover;
    std::vector<engine::Ref<BtnNewShop>> btnNewShop;
    int myAddress = -1;
    // The list the panel shows, so the window can tell when the part has moved on.
    int listID = 0;
    engine::Ref<engine::RectTransform> rectTrans;

    void Init(int openShoplistAddress, const std::vector<int>& arrProd, bool isOpen);
    void Uncover();
    void ClicktoFirst();
    void SetPosition(float yPos);
    // The template's height, which the window stacks panels by.
    float height() const;
    bool isCovered() const;
    // The part's name and the time until its next list.
    void ShowTimeLeft();

    static void Describe(engine::TypeBuilder<PanNewShop>& t);
};
