#include "game/stage_ui/TurialWindow.h"

REGISTER_COMPONENT(TurialWindow, "TurialWindow");

void TurialWindow::Describe(engine::TypeBuilder<TurialWindow>&) {}
void TurialWindow::Init() {}
void TurialWindow::OpenWindow(int) {}
void TurialWindow::CloseWindow(int) {}
void TurialWindow::NextPage() {}
