// The label markup: colour tags nested and left open, quoted colour names, inline sprites,
// unknown tags shown as written; and laid-out text where transparent letters keep their room.
#include <gtest/gtest.h>

#include "UiTest.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/ui/Font.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

using namespace engine;
using namespace engine::ui;

namespace {

const glm::vec4 kWhite{1, 1, 1, 1};
const glm::vec4 kYellow{1, 1, 0, 1};
const glm::vec4 kClear{0, 0, 0, 0};
const glm::vec4 kRed{1, 0, 0, 1};

std::string visible(const std::vector<RichGlyph>& glyphs) {
    std::string s;
    for (const auto& g : glyphs) s += g.sprite >= 0 ? '#' : char(g.codepoint < 128 ? g.codepoint : '?');
    return s;
}

struct ParseCase {
    const char* name;
    const char* markup;
    const char* text;                // what is shown; '#' an inline sprite
    std::vector<glm::vec4> colours;  // one per shown glyph
};

class RichTextParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(RichTextParse, ShownLettersAndTheirColours) {
    const ParseCase& c = GetParam();
    std::vector<RichGlyph> glyphs;
    std::vector<std::string> sprites;
    RichText::parse(c.markup, kWhite, true, glyphs, sprites);
    EXPECT_EQ(visible(glyphs), c.text);
    ASSERT_EQ(glyphs.size(), c.colours.size());
    for (size_t i = 0; i < glyphs.size(); ++i) EXPECT_EQ(glyphs[i].color, c.colours[i]) << "glyph " << i;
}

INSTANTIATE_TEST_SUITE_P(
    Table, RichTextParse,
    ::testing::Values(
        ParseCase{"quotedName", "<color=\"yellow\">7</color>/30", "7/30", {kYellow, kWhite, kWhite, kWhite}},
        ParseCase{"nested", "a<color=#FF0000>b<color=yellow>c</color>d</color>e", "abcde", {kWhite, kRed, kYellow, kRed, kWhite}},
        ParseCase{"unclosedRunsToTheEnd", "WH<color=#00000000>EEL", "WHEEL", {kWhite, kWhite, kClear, kClear, kClear}},
        ParseCase{"strayCloseIsDropped", "a</color>b", "ab", {kWhite, kWhite}},
        ParseCase{"unknownTagShownAsWritten", "<b>x", "<b>x", {kWhite, kWhite, kWhite, kWhite}},
        ParseCase{"badColourShownAsWritten", "<color=#zz>x", "<color=#zz>x", std::vector<glm::vec4>(12, kWhite)},
        ParseCase{"noClosingBracket", "a<color=red", "a<color=red", std::vector<glm::vec4>(11, kWhite)},
        ParseCase{"spriteTag", "Reward: <sprite name=\"coin\">1,000", "Reward: #1,000", std::vector<glm::vec4>(14, kWhite)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RichTextMarkup, SpriteNamesColourAlphaAndUtf8) {
    std::vector<RichGlyph> glyphs;
    std::vector<std::string> sprites;
    RichText::parse("<sprite=gem><sprite name='coin'>", kWhite, true, glyphs, sprites);
    ASSERT_EQ(sprites, (std::vector<std::string>{"gem", "coin"}));
    EXPECT_EQ(glyphs[1].sprite, 1);

    // A faded label fades its coloured words with it.
    RichText::parse("<color=yellow>x", {1, 1, 1, 0.5f}, true, glyphs, sprites);
    EXPECT_EQ(glyphs[0].color, glm::vec4(1, 1, 0, 0.5f));

    // Markup off: tags are letters.
    RichText::parse("<color=red>x", kWhite, false, glyphs, sprites);
    EXPECT_EQ(glyphs.size(), 12u);

    RichText::parse("\xC3\x97\xE2\x82\xAC\xFF", kWhite, true, glyphs, sprites);  // multiplication sign, euro, a bad byte
    ASSERT_EQ(glyphs.size(), 3u);
    EXPECT_EQ(glyphs[0].codepoint, U'\u00D7');
    EXPECT_EQ(glyphs[1].codepoint, U'\u20AC');
    EXPECT_EQ(glyphs[2].codepoint, 0xFFFDu);
}

class TextLabels : public UiTest {
protected:
    Text* label(const std::string& text, glm::vec2 size = {400, 100}) {
        RectTransform* rt = rect("label", {0, 0}, size);
        auto* t = rt->gameObject().addComponent<Text>();
        t->setFontSize(28);
        t->setText(text);
        return t;
    }
};

TEST_F(TextLabels, TransparentLettersKeepTheirAdvanceSoTwoLabelsLineUp) {
    Text* back = label("WHEEL");
    Text* front = label("WH<color=#00000000>EEL");
    const auto& a = back->layout().glyphs();
    const auto& b = front->layout().glyphs();
    ASSERT_EQ(a.size(), 5u);
    ASSERT_EQ(b.size(), 5u);
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_FLOAT_EQ(a[i].pen.x, b[i].pen.x) << i;
        EXPECT_FLOAT_EQ(a[i].pen.y, b[i].pen.y) << i;
    }
    EXPECT_EQ(b[2].glyph.color.a, 0.0f);
    // The hidden letters draw nothing: two letter quads only.
    frames(1);
    EXPECT_EQ(front->geometry().indices().size(), 2u * 6u);
}

TEST_F(TextLabels, WrapsAtSpacesAlignsAndMeasures) {
    Font* font = Font::defaultFont().get();
    ASSERT_NE(font, nullptr);
    Text* t = label("Level 1 duration: 10 secs", {150, 200});
    t->setAlignment(TextAnchor::UpperCenter);
    const TextLayout& l = t->layout();
    ASSERT_GE(l.lineCount(), 2);
    for (int i = 0; i < l.lineCount(); ++i) EXPECT_LE(l.lineWidth(i), 150.01f);
    // A wrapped line starts with its word, not with the space it broke at.
    int line = 0;
    for (const auto& g : l.glyphs())
        if (g.line != line) {
            line = g.line;
            EXPECT_NE(g.glyph.codepoint, U' ');
        }
    // Centred lines: left margin equals right margin.
    float left = l.glyphs().front().pen.x - (-75.0f);
    EXPECT_NEAR(left, 150.0f - l.lineWidth(0) - left, 0.01f);
    // First baseline one ascent below the top.
    EXPECT_NEAR(l.glyphs().front().pen.y, 100.0f - font->ascent(28), 0.01f);

    t->setWrap(false);
    EXPECT_EQ(t->layout().lineCount(), 1);
    EXPECT_GT(t->preferredWidth(), 150.0f);
    t->setText("a\nb");
    EXPECT_EQ(t->layout().lineCount(), 2);
    EXPECT_NEAR(t->preferredHeight(), font->ascent(28) - font->descent(28) + font->lineHeight(28), 0.01f);
}

TEST_F(TextLabels, InlineSpriteTakesOneLineHeightScaledToItsShape) {
    auto tex = Texture::fromImage(Image(64, 32), "coin");
    Text::setInlineSprite("coin", Sprite::region(tex, {{0, 0}, {64, 32}}));
    Text* t = label("<sprite name=\"coin\">5");
    const auto& g = t->layout().glyphs();
    ASSERT_EQ(g.size(), 2u);
    Font* font = t->resolvedFont();
    float h = font->ascent(28) - font->descent(28);
    EXPECT_NEAR(g[0].advance, 2 * h, 0.01f);
    EXPECT_NEAR(g[1].pen.x - g[0].pen.x, 2 * h, 0.01f);
    frames(1);
    // One segment for the sprite's texture, one for the letters' atlas.
    EXPECT_EQ(t->geometry().segments().size(), 2u);

    // An unknown sprite is reported once by name and leaves a square gap.
    CaptureSink sink;
    Log::addSink(&sink);
    Text* other = label("<sprite name=\"gem\">5");
    other->layout();
    other->layout();
    Log::removeSink(&sink);
    size_t reports = 0;
    for (const auto& line : sink.lines()) reports += line.text.find("\"gem\"") != std::string::npos;
    EXPECT_EQ(reports, 1u);
}

}  // namespace
