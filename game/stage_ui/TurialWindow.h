#pragma once
#include "engine/core/Behaviour.h"
#include "engine/resources/ComponentRegistry.h"

// Declared early for UIManager; its owner fills it in.
// The two help windows the tutorial boxes open.
class TurialWindow : public engine::Behaviour {
public:
    void Init();
    void OpenWindow(int winNo);
    void CloseWindow(int winNo);
    void NextPage();

    static void Describe(engine::TypeBuilder<TurialWindow>& t);
};
