/*
 * Small checks of image files, hex colours and the counting renderer, each independent of the
 * others and without a fixture.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/Color.h"
#include "engine/render/Image.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/Texture.h"

using namespace engine;

TEST(Image, PngRoundTripKeepsPixelsAndOrientation) {
    Image image(3, 2);
    // The two marked pixels sit in opposite corners of an image that is wider than tall, so a flip
    // along either axis or swapped sides would be noticed.
    image.set(0, 0, {255, 0, 0, 255});
    image.set(2, 1, {0, 0, 255, 128});
    auto file = std::filesystem::temp_directory_path() / "runner_image_test" / "shot.png";
    // The test does not make the folder itself, so writePng is expected to create it.
    ASSERT_TRUE(image.writePng(file));
    auto back = Texture::loadPng(file);
    ASSERT_TRUE(back) << back.error();
    EXPECT_EQ((*back)->width(), 3);
    EXPECT_EQ((*back)->height(), 2);
    EXPECT_EQ((*back)->image().at(0, 0), glm::u8vec4(255, 0, 0, 255));
    EXPECT_EQ((*back)->image().at(2, 1), glm::u8vec4(0, 0, 255, 128));
    std::filesystem::remove_all(file.parent_path());
}

TEST(Image, LoadErrorsNameTheFile) {
    auto missing = Image::loadPng("/nonexistent/tex.png");
    ASSERT_FALSE(missing);
    EXPECT_NE(missing.error().find("not found: /nonexistent/tex.png"), std::string::npos);
    const uint8_t junk[] = {1, 2, 3, 4};
    auto bad = Image::decode(junk, sizeof junk, "junk.png");
    ASSERT_FALSE(bad);
    EXPECT_NE(bad.error().find("junk.png"), std::string::npos);
    // An image without pixels cannot be written.
    EXPECT_FALSE(Image().writePng("/tmp/never.png"));
}

TEST(Color, ParsesHexAndRejectsJunk) {
    auto c = Color::parseHex("#F26419");
    ASSERT_TRUE(c);
    EXPECT_NEAR(c->r, 0xF2 / 255.0f, 1e-6f);
    EXPECT_NEAR(c->b, 0x19 / 255.0f, 1e-6f);
    EXPECT_EQ(c->a, 1.0f);
    // The leading # is optional, and a fourth pair of digits is the alpha: E6 is 230, so 230 / 255
    // is about 0.902. With six digits alpha is 1.
    EXPECT_NEAR(Color::parseHex("1D2D44E6")->a, 0xE6 / 255.0f, 1e-6f);
    EXPECT_FALSE(Color::parseHex("#12345"));
    EXPECT_FALSE(Color::parseHex("#GG0000"));
}

TEST(NullRenderer, CountsWhatWouldBeDrawnAndHasNoPixels) {
    NullRenderer r;
    auto box = MeshPrimitives::box();
    Material m;
    r.beginFrame(540, 960);
    r.beginView({});
    r.draw(*box, m, glm::mat4(1));
    r.draw(*box, m, glm::mat4(1));
    r.endView();
    r.endFrame();
    EXPECT_EQ(r.stats().drawCalls, 2);
    // A box has 12 triangles and is drawn twice.
    EXPECT_EQ(r.stats().triangles, 24u);
    EXPECT_FALSE(r.readPixels());
}
