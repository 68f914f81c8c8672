/*
 * Checks how text files and prefabs are found under the resource root and handed out as typed
 * assets. One test loads single files by a path without extension, the other lists a folder once
 * per asset type.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TextAsset.h"

using namespace engine;

namespace {

class TextAssets : public ::testing::Test {
protected:
    void SetUp() override {
        World::Reset();
        Resources::SetRoot(PURRADE_TEST_DATA_DIR "/resources");
    }
    void TearDown() override { Resources::UnloadAll(); }
};

TEST_F(TextAssets, LoadsJsonAndTxtByPath) {
    TextAsset* table = Resources::Load<TextAsset>("GameData/Data/DataCat");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->name(), "DataCat");
    EXPECT_EQ(table->text(), "{\"list\": [{\"_ID\": 1}]}\n");  // the byte-order mark is not text
    // bytes() keeps the file as stored, including the three-byte UTF-8 mark EF BB BF that text()
    // leaves out.
    ASSERT_EQ(table->bytes().size(), table->text().size() + 3);
    EXPECT_EQ(table->bytes()[0], 0xEF);

    TextAsset* notes = Resources::Load<TextAsset>("Items/notes");
    ASSERT_NE(notes, nullptr);
    EXPECT_EQ(notes->text(), "first line\nsecond line\n");
}

TEST_F(TextAssets, LoadAllTakesOnlyItsOwnKindDirectlyInTheFolder) {
    std::vector<std::string> prefabs, texts;
    // The asset's name comes from the file and the root's from its content, so "a=Item_a" shows
    // both. The comparison also fixes the order.
    for (Prefab* p : Resources::LoadAll<Prefab>("Items")) prefabs.push_back(p->name() + "=" + p->root().name);
    for (TextAsset* t : Resources::LoadAll<TextAsset>("Items")) texts.push_back(t->name());
    EXPECT_EQ(prefabs, (std::vector<std::string>{"a=Item_a", "b=Item_b"}));
    EXPECT_EQ(texts, (std::vector<std::string>{"notes", "table"}));  // "a.prefab.json" is no text asset
}

}  // namespace
