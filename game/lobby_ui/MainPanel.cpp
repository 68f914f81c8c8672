/*
 * Gathers the currency panels below this object and routes their presses into one shared animator
 * state. Init must run first, since SetAnimator and ShowCatJellyTime use the references it stores
 * and do nothing while these are empty.
 */
#include "game/lobby_ui/MainPanel.h"

#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"
#include "game/lobby_ui/BellPanel.h"
#include "game/lobby_ui/BtnMainPanel.h"
#include "game/lobby_ui/CatJellyPanel.h"
#include "game/lobby_ui/CatnipPanel.h"

REGISTER_COMPONENT(MainPanel, "MainPanel")

void MainPanel::Describe(engine::TypeBuilder<MainPanel>&) {}

void MainPanel::Init(std::function<void(int)> openShop) {
    animator = GetComponent<engine::Animator>();
    upPanelButtons.clear();
    engine::Ref<MainPanel> self(this);
    for (BtnMainPanel* panel : gameObject()->GetComponentsInChildren<BtnMainPanel>(true)) {
        upPanelButtons.emplace_back(panel);
        if (auto* jelly = dynamic_cast<CatJellyPanel*>(panel)) catJellyPanel = jelly;
        panel->Init([self](int no) {
            if (self) self->SetAnimator(no);
        });
        // Each currency's help bubble leads to that currency's page of the shop.
        const int tab = dynamic_cast<CatJellyPanel*>(panel) ? 0
                        : dynamic_cast<CatnipPanel*>(panel) ? 1
                        : dynamic_cast<BellPanel*>(panel)   ? 2
                                                            : -1;
        // A CatnipPanel gets tab 1, so its callback runs openShop(1); a panel of none of the three
        // types keeps -1 and gets no shop callback.
        if (tab >= 0 && openShop) panel->InitShop([openShop, tab] { openShop(tab); });
    }
}

void MainPanel::SetAnimator(int No) {
    for (auto& panel : upPanelButtons)
        if (panel) panel->PushClose();
    if (animator) {
        // Asking for the number already stored rebinds the animator first, because setting
        // HelpState to an unchanged value would not by itself restart anything.
        if (No == curAnimatorInt) animator->Rebind();
        animator->SetInteger("HelpState", No);
    }
    curAnimatorInt = No;
}

void MainPanel::ShowCatJellyTime(std::optional<float> time) {
    if (catJellyPanel) catJellyPanel->ShowTime(time);
}
