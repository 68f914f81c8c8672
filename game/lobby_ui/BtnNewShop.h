#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/resources/ComponentRegistry.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

// One offer of a panel-shop list: the product's picture, what it gives and its price. A press
// asks before buying; a bought offer shows as sold until its part gets a new list.
class BtnNewShop : public engine::Behaviour {
public:
    engine::Ref<engine::Button> btn;
    engine::Ref<engine::GameObject> panSold;
    engine::Ref<engine::Text> text;
    engine::Ref<engine::Image> prodIcon;
    engine::Ref<engine::Image> costIcon;
    engine::Ref<engine::Text> costText;
    // Where the offer sits: its shop part and its place in the part's list.
    int part = -1;
    int slot = -1;
    int prodNum = 0;
    int costID = 0;
    int rewardID = 0;

    // stateNum 1: already bought.
    void Init(int prodNum, int stateNum);
    void SoldOut();
    void BuyProduct();
    bool isSold() const { return sold_; }

    static void Describe(engine::TypeBuilder<BtnNewShop>& t);

private:
    bool sold_ = false;
};
