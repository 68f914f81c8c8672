/*
 * Runs the full iMainButton setup on the first Init and passes the action of later calls to
 * iButton::Init alone.
 */
#include "game/lobby_ui/BtnEnterNewShop.h"

REGISTER_COMPONENT(BtnEnterNewShop, "BtnEnterNewShop")

void BtnEnterNewShop::Describe(engine::TypeBuilder<BtnEnterNewShop>& t) {
    t.Inherits<iMainButton>();
}

void BtnEnterNewShop::Init(std::function<void()> action) {
    if (inited_) {
        iButton::Init(std::move(action));
        return;
    }
    inited_ = true;
    iMainButton::Init(std::move(action));
}
