/*
 * Gives each test a reset world, the shipped resources, a fixed random seed and a GameData
 * instance, then resets language, world and root. A derived fixture should run this SetUp first,
 * because it sets the resources root itself.
 */
#pragma once
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Random.h"
#include "engine/resources/Resources.h"
#include "game/GameData/GameData.h"

// A fresh world with one repository whose tables the test fills from table texts.
class RepositoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::World::Reset();
        engine::Resources::SetRoot(PURRADE_RESOURCES_DIR);
        engine::Random::InitState(1234);
        data = GameData::Instance();
    }
    void TearDown() override {
        engine::Platform::SetLanguage("");
        engine::World::Reset();
        engine::Resources::SetRoot(PURRADE_RESOURCES_DIR);
    }

    template <class Table>
    static void Fill(Table& table, std::string_view text) {
        std::string error;
        // A failed ASSERT leaves just this function, so the calling test carries on with an empty
        // table.
        ASSERT_TRUE(table.FromJson(text, &error)) << error;
    }

    // TearDown resets the world without clearing this pointer, so use it between SetUp and
    // TearDown.
    GameData* data = nullptr;
};
