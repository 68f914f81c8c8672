/*
 * Puts global engine state into a known shape before each advert or analytics test and puts it
 * back afterwards. Derived fixtures call this SetUp first and then install their service, so that
 * the service starts on the fresh world and data folder.
 */
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/time/FrameLoop.h"
#include "engine/time/Time.h"
#include "tests/unit/fresh_folder.h"

// A fresh world, quiet log and a data folder of the test's own.
class AdsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::World::Reset();
        engine::Log::SetEcho(false);
        engine::Platform::SetPlatform(engine::PlatformKind::Desktop);
        engine::Platform::SetScreenSize(1080, 1920);
        folder_ = FreshFolder("purrade-ads");
        engine::Platform::SetDataPath(folder_.string());
    }
    void TearDown() override {
        engine::World::Reset();
        engine::Time::SetTimeScale(1);
        engine::Platform::SetPlatform(engine::PlatformKind::Desktop);
        engine::Platform::SetDataPath("");
        engine::Log::SetEcho(true);
        std::filesystem::remove_all(folder_);
    }

    static void RunFrames(int frames) { engine::FrameLoop::StepFrames(frames); }
    // Adding 0.5 rounds to the nearest frame instead of cutting: at 60 frames a second, 1.9 s
    // gives 114 frames.
    static void RunSeconds(float seconds) { RunFrames(static_cast<int>(seconds * 60 + 0.5f)); }

    std::filesystem::path folder_;
};
