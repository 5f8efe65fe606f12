#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/tween/TweenTestSupport.h"
#include "tween/RichTextReveal.h"

namespace trackside::tween {
namespace {

TEST(TypewriterTest, RevealsCharactersWithoutCuttingTags) {
    struct Case {
        const char* text;
        bool richText;
        int visible;
        const char* expected;
    };
    const Case cases[] = {
        {"Hello", true, 3, "Hel"},
        {"Hello", true, 0, ""},
        {"Hello", true, 9, "Hello"},
        {"<b>Hi</b> there", true, 1, "<b>H</b>"},
        {"<b>Hi</b> there", true, 3, "<b>Hi</b> "},
        {"<color=#ff0000>red <i>it</i></color>!", true, 5, "<color=#ff0000>red <i>i</i></color>"},
        {"<color=#ff0000>red <i>it</i></color>!", true, 7, "<color=#ff0000>red <i>it</i></color>!"},
        // A tag that is never closed is shown as it is and gets no closing tag.
        {"<sprite=1>go", true, 1, "<sprite=1>g"},
        {"<b><i>x</b>y", true, 1, "<b><i>x</b>"},
        // A '<' that starts no tag is a character.
        {"a < b", true, 3, "a <"},
        {"<b>Hi</b>", false, 3, "<b>"},
        // Characters are code points: "é" is two bytes and one character.
        {"h\xc3\xa9llo", true, 2, "h\xc3\xa9"},
    };
    for (const Case& c : cases) {
        RichTextReveal reveal(c.text, c.richText);
        std::string out = "stale";
        reveal.Write(c.visible, out);
        EXPECT_EQ(out, c.expected) << c.text << " with " << c.visible;
    }
    EXPECT_EQ(RichTextReveal("<color=#ff0000>red <i>it</i></color>!", true).VisibleCount(), 7);
}

TEST(TypewriterTest, TypesOneCharacterAtATimeOverItsDuration) {
    test::Clock clock;
    std::vector<std::string> shown;
    int completions = 0;
    clock.tweens
        .Typewriter([&](const std::string& text) { shown.push_back(text); }, "<b>Hi</b>!", 0.3f,
                    true)
        .OnComplete([&] { ++completions; });
    clock.Run(0.5f, 0.1f);
    const std::vector<std::string> expected = {"<b>H</b>", "<b>Hi</b>", "<b>Hi</b>!"};
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(completions, 1);
}

}  // namespace
}  // namespace trackside::tween
