#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/time/FrameLoop.h"
#include "game/Tweener/TweenScale.h"

namespace tweentest {

using namespace engine;

// A fresh world stepped a quarter second per frame, so progress moves in exact quarters.
class TweenTest : public ::testing::Test {
protected:
    void SetUp() override { World::Reset(); }
    void TearDown() override { World::Reset(); }

    static void Frame() { FrameLoop::Step(0.25); }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }

    // A scale tween from 0 to 1 on the linear default curve: the object's x scale reads as the
    // progress, clamped to 0..1.
    static Tweener::TweenScale* MakeProbe(const std::string& name = "Probe", GameObject* parent = nullptr) {
        GameObject* g = GameObject::Create(name, parent);
        return g->AddComponent<Tweener::TweenScale>();
    }
    static float Progress(const Tweener::Tween* t) { return t->transform()->localScale().x; }
};

}  // namespace tweentest
