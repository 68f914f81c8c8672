#include "game/stage_ui/WinResult.h"

REGISTER_COMPONENT(WinResult, "WinResult");

void WinResult::Describe(engine::TypeBuilder<WinResult>&) {}
void WinResult::Init() {}
void WinResult::OpenWinFail() {}
void WinResult::OpenWinSuccess(int) {}
void WinResult::OpenWinClear(int) {}
void WinResult::CloseWinFail() {}
void WinResult::CloseWinSuccess() {}
