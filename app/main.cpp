#include "engine/time/FrameLoop.h"

int main() {
    engine::FrameLoop::StepFrames(1);
    return 0;
}
