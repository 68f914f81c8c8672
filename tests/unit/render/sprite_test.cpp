/*
 * Tests how textures, sprites and atlases are loaded, built at run time and used by renderers.
 * Sprites reads assets from a test data folder, while BadAtlases writes broken ones to a temporary
 * folder; both point the resource root there and put it back afterwards. Loaded objects are
 * cached, so many checks compare pointers: a sprite reached through its atlas, by path or through
 * a component field must be the same object. The last tests go from authored fields through a
 * prefab to the draw list and the main camera.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/Resources.h"

using namespace engine;

namespace {

// Builds the start of a PNG as far as its size needs: the 8-byte signature, then the length and
// name of the IHDR chunk and its 13 bytes of data. There is no checksum and no image data, so the
// result serves for reading the size but not for decoding.
std::string PngHeader(uint32_t w, uint32_t h) {
    std::string b = "\x89PNG\r\n\x1a\n";
    auto be = [&b](uint32_t v) {
        // PNG stores numbers with the highest byte first: 300 becomes 00 00 01 2c. The shift binds
        // tighter than the mask, so no parentheses are needed.
        for (int s = 24; s >= 0; s -= 8) b.push_back(static_cast<char>(v >> s & 0xff));
    };
    // The length of the data that follows the chunk's name: 4 bytes of width, 4 of height and the
    // 5 at the end.
    be(13);
    b += "IHDR";
    be(w);
    be(h);
    // The length is given because the text contains zero bytes; without it the string would end
    // after the first two.
    b += std::string("\x08\x06\x00\x00\x00", 5);
    return b;
}

class Sprites : public ::testing::Test {
protected:
    void SetUp() override {
        World::Reset();
        Resources::SetRoot(PURRADE_TEST_DATA_DIR "/render/sprites");
    }
    void TearDown() override {
        // The root is shared by the whole process, so leaving the test folder in place would break
        // later tests that load the real resources.
        World::Reset();
        Resources::SetRoot(PURRADE_RESOURCES_DIR);
    }
};

TEST_F(Sprites, WholePngIsOneSpriteSharingTheCachedTexture) {
    Log::Capture log;
    Sprite* s = Resources::Load<Sprite>("Icons/cat");
    ASSERT_NE(s, nullptr);
    Texture* t = Resources::Load<Texture>("Icons/cat");
    EXPECT_EQ(s->texture(), t);
    EXPECT_EQ(t->width(), 64);
    EXPECT_EQ(t->height(), 32);
    // Loading gives the size without filling in the pixels.
    EXPECT_FALSE(t->hasPixels());
    EXPECT_TRUE(t->file().ends_with("Icons/cat.png"));
    EXPECT_EQ(s->rect(), (Rect{0, 0, 64, 32}));
    EXPECT_EQ(s->pivot(), (Vector2{0.5f, 0.5f}));
    // With no settings of its own the picture uses 100 pixels per unit: 64 / 100 by 32 / 100, with
    // the bounds centred on the pivot.
    EXPECT_FLOAT_EQ(s->size().x, 0.64f);
    EXPECT_FLOAT_EQ(s->size().y, 0.32f);
    EXPECT_FLOAT_EQ(s->bounds().x, -0.32f);
    EXPECT_FLOAT_EQ(s->bounds().y, -0.16f);
    EXPECT_EQ(s->name(), "cat");
    EXPECT_TRUE(log.errors().empty());

    // A missing picture gives null and exactly one logged error.
    EXPECT_EQ(Resources::Load<Sprite>("Icons/dog"), nullptr);
    EXPECT_EQ(log.errors().size(), 1u);
}

TEST_F(Sprites, AtlasSpritesAreTheCachedSpritesInFileOrder) {
    Log::Capture log;
    auto* atlas = Resources::Load<SpriteAtlas>("Atlas/Targets");
    ASSERT_NE(atlas, nullptr);
    ASSERT_EQ(atlas->spriteCount(), 3u);
    std::vector<Sprite*> all = atlas->GetSprites();
    ASSERT_EQ(all.size(), 3u);
    // "flag" before "box" is not alphabetical, so this shows that the order of the file is kept.
    EXPECT_EQ(all[0]->name(), "flag");
    EXPECT_EQ(all[1]->name(), "box");
    EXPECT_EQ(all[2]->name(), "panel");

    // The part after # names a sprite inside the atlas. Both ways to it must end at the one cached
    // object.
    Sprite* flag = Resources::Load<Sprite>("Atlas/Targets#flag");
    EXPECT_EQ(flag, atlas->GetSprite("flag"));
    EXPECT_EQ(flag->texture(), Resources::Load<Texture>("Atlas/Targets"));
    EXPECT_EQ(flag->rect(), (Rect{64, 0, 64, 32}));
    EXPECT_EQ(flag->pivot(), (Vector2{0.5f, 0}));
    EXPECT_FLOAT_EQ(flag->pixelsPerUnit(), 64);
    // At 64 pixels per unit, 64 x 32 pixels are 1 x 0.5 units. The pivot at the middle of the
    // bottom edge puts the bounds at x = -0.5, y = 0.
    EXPECT_EQ(flag->size(), (Vector2{1, 0.5f}));
    EXPECT_EQ(flag->bounds(), (Rect{-0.5f, 0, 1, 0.5f}));
    EXPECT_EQ(atlas->GetSprite("box")->pivot(), (Vector2{0.5f, 0.5f}));
    EXPECT_EQ(atlas->GetSprite("panel")->rect(), (Rect{0, 32, 48, 32}));
    EXPECT_EQ(atlas->GetSprite("panel")->border(), (SpriteBorder{8, 8, 8, 8}));
    EXPECT_TRUE(log.errors().empty());

    // Asking the atlas is silent; asking Resources for a sprite that is not there is reported.
    EXPECT_EQ(atlas->GetSprite("ghost"), nullptr);
    EXPECT_TRUE(log.errors().empty());
    EXPECT_EQ(Resources::Load<Sprite>("Atlas/Targets#ghost"), nullptr);
    ASSERT_EQ(log.errors().size(), 1u);
    EXPECT_NE(log.errors()[0].find("ghost"), std::string::npos);
}

TEST(PngHeader, SizeComesFromIhdrAndAnythingElseIsRejected) {
    struct Case {
        const char* what;
        std::string bytes;
        bool ok;
    };
    std::string wrongLength = PngHeader(4, 4);
    // Bytes 8 to 11 hold the chunk length with the lowest byte last, so this turns 13 into 12.
    wrongLength[11] = 12;
    std::string wrongChunk = PngHeader(4, 4);
    // Byte 12 is the first letter of the chunk name, and the name is case sensitive.
    wrongChunk[12] = 'i';
    // The cut at 20 bytes falls right after the width, so the height is missing. The other bad
    // headers are complete but have one wrong part.
    const Case cases[] = {
        {"valid", PngHeader(300, 7), true},
        {"truncated", PngHeader(300, 7).substr(0, 20), false},
        {"not a png", "GIF89a" + std::string(30, '\0'), false},
        {"zero width", PngHeader(0, 7), false},
        {"ihdr length not 13", wrongLength, false},
        {"first chunk not IHDR", wrongChunk, false},
    };
    for (const Case& c : cases) {
        int w = -1, h = -1;
        EXPECT_EQ(Texture::ReadPngSize(c.bytes, w, h), c.ok) << c.what;
        if (c.ok) {
            EXPECT_TRUE(w == 300 && h == 7) << c.what;
        }
    }
}

class BadAtlases : public ::testing::Test {
protected:
    void SetUp() override {
        World::Reset();
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        dir = std::filesystem::temp_directory_path() / ("purrade_atlas_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        Resources::SetRoot(dir.string());
        // The stream is a temporary, so it is closed and its data written out by the end of this
        // statement. A bare header is enough, as the atlas needs no more than the texture's size.
        std::ofstream(dir / "Sheet.png", std::ios::binary) << PngHeader(16, 16);
    }
    void TearDown() override {
        World::Reset();
        Resources::SetRoot(PURRADE_RESOURCES_DIR);
        std::filesystem::remove_all(dir);
    }
    std::filesystem::path dir;
};

TEST_F(BadAtlases, EachLogsOneLineWithFileAndJsonPathAndYieldsNull) {
    struct Case {
        const char* text;
        const char* where;  // JSON path and start of the message
    };
    // Rects are checked against the 16 x 16 sheet: starting at 8 with a width of 9 ends at 17, one
    // pixel too far. The number 1e300 fits a double but not a float and is refused at its field,
    // while 1e400 does not even fit a double and fails as JSON.
    const Case cases[] = {
        {R"({"sprites": {"a": )", ": /: not valid JSON"},
        {R"([1, 2])", ": /: expected an object"},
        {R"({"texture": "Sheet.png"})", ": /: missing \"sprites\""},
        {R"({"texture": "Nope.png", "sprites": {}})", ": /texture: no texture"},
        {R"({"texture": "Sheet.png", "pixelsPerUnit": 0, "sprites": {}})", ": /pixelsPerUnit: "},
        {R"({"texture": "Sheet.png", "pixelsPerUnit": 1e300, "sprites": {}})", ": /pixelsPerUnit: "},
        {R"({"texture": "Sheet.png", "pixelsPerUnit": 1e400, "sprites": {}})", ": /: not valid JSON"},
        {R"({"texture": "Sheet.png", "sprites": []})", ": /sprites: expected an object"},
        {R"({"texture": "Sheet.png", "sprites": {"ok": {"rect": [0, 0, 8, 8]}, "a": 3}})", ": /sprites/a: "},
        {R"({"texture": "Sheet.png", "sprites": {"a": {"pivot": [0, 0]}}})",
         ": /sprites/a: missing \"rect\""},
        {R"({"texture": "Sheet.png", "sprites": {"a": {"rect": [0, 0, 8]}}})", ": /sprites/a/rect: "},
        {R"({"texture": "Sheet.png", "sprites": {"a": {"rect": [8, 8, 9, 8]}}})",
         ": /sprites/a/rect: rect outside"},
        {R"({"texture": "Sheet.png", "sprites": {"a": {"rect": [0, 0, 0, 8]}}})",
         ": /sprites/a/rect: rect outside"},
        {R"({"texture": "Sheet.png", "sprites": {"a": {"rect": [0, 0, 8, 8], "pivot": "mid"}}})",
         ": /sprites/a/pivot: "},
        {R"({"texture": "Sheet.png", "sprites": {"a": {"rect": [0, 0, 8, 8], "border": [1, 1, -1, 1]}}})",
         ": /sprites/a/border: "},
        {R"({"texture": "Sheet.png", "sprites": {"a": {"rect": [0, 0, 8, 8], "pivto": [0, 0]}}})",
         ": /sprites/a/pivto: unknown field"},
    };
    int n = 0;
    for (const Case& c : cases) {
        // A new name for each case keeps the resource cache from answering with an earlier result.
        std::string name = "Bad" + std::to_string(n++);
        std::ofstream(dir / (name + ".atlas.json")) << c.text;
        Log::Capture log;
        EXPECT_EQ(Resources::Load<SpriteAtlas>(name), nullptr) << c.text;
        ASSERT_EQ(log.errors().size(), 1u) << c.text;
        std::string line = log.errors()[0];
        EXPECT_NE(line.find(name + ".atlas.json" + c.where), std::string::npos) << line;
    }
}

TEST_F(Sprites, RuntimeTextureAndSprite) {
    Texture* t = Texture::Create(2, 1, Color::white());
    ASSERT_NE(t, nullptr);
    // Two pixels at four bytes each.
    EXPECT_EQ(t->pixels().size(), 8u);
    EXPECT_EQ(t->GetPixel(1, 0), Color::white());
    uint32_t before = t->revision();
    t->SetPixel(1, 0, Color::red());
    EXPECT_EQ(t->GetPixel(1, 0), Color::red());
    EXPECT_EQ(t->GetPixel(0, 0), Color::white());
    // Changing a pixel must raise the revision, by which a holder of an older copy can tell that
    // it is stale.
    EXPECT_GT(t->revision(), before);
    // Four bytes are half of what this texture needs, so the call is refused.
    EXPECT_FALSE(t->SetPixels(std::vector<uint8_t>(4)));

    Sprite* s = Sprite::Create(t, {0, 0, 1, 1}, {0.5f, 0}, 100);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->texture(), t);
    // One pixel at 100 per unit is 0.01 wide, and half of that lies left of the pivot.
    EXPECT_EQ(s->bounds(), (Rect{-0.005f, 0, 0.01f, 0.01f}));

    Log::Capture log;
    // Columns 1 and 2 are asked for, but the texture ends at column 1. Like the null texture
    // below, this gives null and one error.
    EXPECT_EQ(Sprite::Create(t, {1, 0, 2, 1}), nullptr);
    EXPECT_EQ(Sprite::Create(nullptr, {0, 0, 1, 1}), nullptr);
    EXPECT_EQ(log.errors().size(), 2u);
}

// Authored renderer fields, read through the component registry as a prefab reader does.
TEST_F(Sprites, SpriteRendererReadsItsAuthoredFields) {
    // The layers come from the fixture's ProjectSettings/SortingLayers.json.
    const ComponentType* type = ComponentRegistry::Get().Find("SpriteRenderer");
    ASSERT_NE(type, nullptr);
    // Applies the fields in turn and stops at the first failure, so fields read before it stay
    // set.
    auto read = [type](Component& c, const Json& fields, ReadContext& ctx) {
        for (auto it = fields.begin(); it != fields.end(); ++it) {
            // Adds the field's name to the error path while it is being read, which is why errors
            // below start with /sprite.
            ReadContext::Scope s(ctx, it.key());
            const FieldDesc* f = type->FindField(it.key());
            if (!f) return ctx.Error("unknown field");
            if (!f->read(c, *it, ctx)) return false;
        }
        return true;
    };

    auto comp = type->make();
    // Refers into the object held by comp, which therefore has to live until the end of the test.
    auto& sr = dynamic_cast<SpriteRenderer&>(*comp);
    ReadContext ctx("Box.prefab.json");
    ASSERT_TRUE(read(sr, Json::parse(R"({"sprite": "Atlas/Targets#box", "color": "#ff000080", "flipX": true,
        "flipY": false, "sortingLayer": "Target", "sortingOrder": -2000, "drawMode": "Sliced",
        "size": [2, 1], "enabled": false})"),
                     ctx))
        << ctx.error();
    EXPECT_EQ(sr.sprite(), Resources::Load<Sprite>("Atlas/Targets#box"));
    EXPECT_EQ(sr.color().ToHex(true), "#ff000080");
    EXPECT_TRUE(sr.flipX());
    EXPECT_EQ(sr.sortingLayerName(), "Target");
    EXPECT_EQ(sr.sortingLayerIndex(), 1);
    EXPECT_EQ(sr.sortingOrder(), -2000);
    EXPECT_EQ(sr.drawMode(), SpriteDrawMode::Sliced);
    EXPECT_EQ(sr.size(), (Vector2{2, 1}));
    EXPECT_FALSE(sr.enabled());

    // A sprite missing from its atlas, a missing atlas, a missing picture and a value of the wrong
    // type must all be reported at the field.
    for (const char* bad : {R"({"sprite": "Atlas/Targets#ghost"})", R"({"sprite": "Atlas/Nowhere#box"})",
                            R"({"sprite": "Icons/dog"})", R"({"sprite": 3})"}) {
        Log::Capture log;
        ReadContext bctx("Box.prefab.json");
        EXPECT_FALSE(read(sr, Json::parse(bad), bctx)) << bad;
        EXPECT_NE(bctx.error().find("Box.prefab.json: /sprite: "), std::string::npos) << bctx.error();
    }
    ReadContext nctx("Box.prefab.json");
    // Null is a valid value and clears the sprite, unlike a name that cannot be found.
    EXPECT_TRUE(read(sr, Json::parse(R"({"sprite": null})"), nctx));
    EXPECT_EQ(sr.sprite(), nullptr);
}

TEST_F(Sprites, PrefabRenderersAndCameraReachTheDrawListAndMain) {
    Log::Capture log;
    GameObject* box = Instantiate(Resources::Load<Prefab>("Prefabs/Box"));
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(log.errors().empty());
    std::vector<Renderer*> drawn = DrawList::Collect();
    // Has to be an ASSERT, since the next lines index both entries.
    ASSERT_EQ(drawn.size(), 2u);
    auto* base = dynamic_cast<SpriteRenderer*>(drawn[0]);
    auto* lid = dynamic_cast<SpriteRenderer*>(drawn[1]);
    ASSERT_TRUE(base && lid);
    EXPECT_EQ(base->gameObject()->name(), "Base");  // layer Target draws under Cat
    EXPECT_EQ(base->sprite(), Resources::Load<Sprite>("Atlas/Targets#box"));
    EXPECT_TRUE(base->flipY());
    EXPECT_FLOAT_EQ(base->color().a, 0.5f);
    EXPECT_EQ(lid->sortingOrder(), 3);
    EXPECT_EQ(lid->worldBounds(), (Rect{2.5f, 4, 1, 0.5f}));

    Camera* cam = Camera::main();
    ASSERT_NE(cam, nullptr);
    // The camera sits on the root of the prefab, and instantiating it is enough for main to find
    // it.
    EXPECT_EQ(cam->gameObject(), box);
    EXPECT_FLOAT_EQ(cam->orthographicSize(), 7.5f);
    EXPECT_FLOAT_EQ(cam->aspect(), 0.5f);
    EXPECT_EQ(cam->backgroundColor().ToHex(), "#102030");
}

}  // namespace
