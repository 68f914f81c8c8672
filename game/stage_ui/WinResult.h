#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/resources/ComponentRegistry.h"

class WinResultFail;
class WinResultSuccess;

// Declared early for UIManager; its owner fills it in.
// The two result windows of a stage run: failure and success.
class WinResult : public engine::Behaviour {
public:
    engine::Ref<WinResultFail> winResultFail;
    engine::Ref<WinResultSuccess> winResultSuccess;

    void Init();
    void OpenWinFail();
    void OpenWinSuccess(int rewardID);
    void OpenWinClear(int no);
    void CloseWinFail();
    void CloseWinSuccess();

    static void Describe(engine::TypeBuilder<WinResult>& t);
};
