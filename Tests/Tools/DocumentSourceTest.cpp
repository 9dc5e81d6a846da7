/*
 * Tests how sources are read and turned into output: expressions, mistakes with their lines,
 * lettering, reproducible documents and the packing of images. The document tests build whole
 * folders on top of one small skin and look at the reported errors or the written files. The
 * others call the compiler's functions directly, without a folder.
 */
#include <gmock/gmock.h>

#include "Tests/Tools/ContentBuild.h"
#include "Tools/ContentCompiler/Art/Atlas.h"
#include "Tools/ContentCompiler/Art/Lettering.h"
#include "Tools/ContentCompiler/Documents/Documents.h"
#include "Tools/ContentCompiler/Source/Expression.h"

namespace content {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

// Supplies dot both as a component and as art, so a faulty item can refer to something that exists
// and fail for its one intended reason.
const ContentBuild::Sources kSkin = {
    {"skin/skin.yaml",
     "palette: {ink: '#000', white: '#fff'}\ncomponents: {dot: {params: {r: 4}, art: dot, r: $r}}"},
    {"skin/art.svg", "<svg><circle id='dot' data-r='4' r='$r'/></svg>"},
};

TEST(Expressions, FollowPrecedenceAndReachIntoVariables) {
    // A variable can use those before it: half becomes 5, and the first entry of size 30.
    const Scope scope = Scope().withAll(Value::parse(
        "{w: 10, half: w / 2, size: [w * 3, 8], tone: pink, row: {id: 7}, none: ~, code: '01'}", "test"));
    // Some results differ from C++: -1 % 4 is 3, an index past the end wraps round, so size[3] is
    // size[1], and cos takes degrees. A dot after a bare $tone is plain text, '01' keeps its zero,
    // and $$ stands for one dollar sign.
    const std::pair<const char*, const char*> cases[] = {
        {"$(1 + 2 * -3)", "-5"},
        {"$(10 - 4 - 3) $(-1 % 4)", "3 3"},
        {"$half $(size.w) $(size[3])", "5 30 8"},
        {"key$(row.id + 1)_$tone.dark", "key8_pink.dark"},
        {"$(if(tone == 'pink' && !has(none), 'yes', 'no'))", "yes"},
        {"$(max(cos(60), 0.25)) $code $$5", "0.5 01 $5"},
    };
    for (const auto& [text, result] : cases)
        EXPECT_EQ(interpolate(text, scope, {}), result);
}

TEST(DocumentSources, MistakesAreReportedAtTheirLine) {
    // Frames count from 0, so a label at 5 needs 6 of them. The anchor &loop contains itself and
    // has to end in an error, not in endless nesting.
    const std::pair<const char*, const char*> cases[] = {
        {"{art: dot, colour: red}", "unknown key \"colour\""},
        {"{use: dot, radius: 3}", "unknown key \"radius\""},
        {"{use: blob}", "unknown component \"blob\""},
        {"{art: blob}", "there is no art \"blob\""},
        {"{art: other#dot}", "there is no file art/other.svg"},
        {"{art: dot, x: 1, x: 2}", "\"x\" is repeated"},
        {"{art: dot, x: left + 1}", "unknown variable \"left\""},
        {"{art: dot, x: 1 / 0}", "not a number"},
        {"{art: dot, keys: wobble}", "unknown motion"},
        {"{art: dot, keys: {4: {x: 1, ease: slow}}}", "\"slow\" is none of"},
        {"{art: dot, masked: true}", "no mask comes before"},
        {"{letters: {en: Go}}", "\"th\" is missing"},
        {"{letters: {en: Go, th: ''}}", "the translation is missing"},
        {"{sounds: {0: bang.wav}}", "nothing makes sound/bang.wav"},
        {"{field: a, bitmap_font: digits}", "nothing makes gui/fonts/digits.fnt"},
        {"{labels: {5: late}, length: 2}", "labels and sounds need 6 frames"},
        {"&loop {items: [*loop]}", "nested too deeply"},
        {"{letters: {key: w_ui.1}}", "there is no text \"w_ui.1\""},
        {"{svg: <g id='a'/><g id='a'/>}", "the id \"a\" is repeated"},
        {"{svg: <g id='a'><use href='#a'/></g>}", "contains itself"},
        {"{svg: <circle r='3' fill='@teal'/>}", "unknown colour \"teal\""},
        {"{svg: <g/>}", "draws nothing"},
    };
    const ContentBuild content(kSkin);
    for (const auto& [item, reason] : cases) {
        // The item lands on the third line, which the error must name. Each case overwrites the
        // same file, so no mistake of the case before remains.
        content.write("documents/gui/a.yaml", std::string("document:\n  items:\n    - ") + item + '\n');
        // ElementsAre with one matcher also demands that a mistake brings no further errors in its
        // wake.
        EXPECT_THAT(content.run(planDocuments).errors,
                    ElementsAre(AllOf(StartsWith("documents/gui/a.yaml:3: "), HasSubstr(reason))));
    }
}

TEST(Lettering, ALongLineKeepsEveryLetter) {
    // Z closes an outline in a path. A letter may have several, as o has its inner and outer edge,
    // so the long line is measured against a single letter.
    const auto outlines = [](const std::string& text) {
        return std::ranges::count(setLetters(text, 20, Alignment::Left, 0).path, 'Z');
    };
    EXPECT_EQ(outlines(std::string(60, 'o')), 60 * outlines("o"));
}

TEST(DocumentSources, CompileToTheSameBytesEverywhereButFollowTheLanguage) {
    // The two builds have different folders, so a path that found its way into an output would
    // show as a difference.
    ContentBuild first(kSkin);
    ContentBuild second(kSkin);
    for (const ContentBuild* content : {&first, &second}) {
        content->write("documents/gui/shop/a.yaml", R"(
documents:
  shop$(i+1): {repeat: 2, items: [{use: dot, r: 5 + i, repeat: 3, step: 9}]}
words:
  go: {letters: {en: Go, th: ไป}}
)");
        ASSERT_THAT(content->run(planDocuments).errors, IsEmpty());
    }
    const std::vector<std::string> files = listFiles(first.settings.output);
    EXPECT_THAT(files, testing::IsSupersetOf({"gui/document.set", "gui/shop2.fl", "gui/images/shop2.list"}));
    for (const std::string& file : files)
        EXPECT_EQ(first.output(file), second.output(file)) << file;

    // Only the word's picture depends on the language, so one file is rewritten. Its path stays
    // the same, which lets the two builds be compared by name.
    second.settings.language = "th";
    EXPECT_EQ(second.run(planDocuments).filesWritten, 1);
    EXPECT_NE(first.output("image/word_th/go.png"), second.output("image/word_th/go.png"));
}

TEST(Atlas, FramesEveryImageWithItsOwnEdgeAndOverflowsToNewPages) {
    std::vector<Image> images;
    // Three images are 4000 high and the rest at most 44 by 52, which mixes extremes of shape. The
    // fill of i + 1 differs from image to image, so a neighbour's pixel is recognised.
    for (int i = 0; i < 30; ++i) {
        images.emplace_back(5 + i * 7 % 40, i < 3 ? 4000 : 3 + i * 11 % 50);
        std::ranges::fill(images.back().pixels, i + 1);
    }
    images.emplace_back(2000, 200);
    const Atlas atlas = pack(images);
    EXPECT_GT(atlas.pages.size(), 1U);
    for (std::size_t i = 0; i < images.size(); ++i) {
        const Atlas::Page& page = atlas.pages[atlas.slots[i].page];
        const PixelRect rect = page.rects[atlas.slots[i].rect];
        // The cut takes 2 pixels more on every side: for the first image, 5 by 4000, that is 9 by
        // 4004. All of them must have the image's own value, so its edge is repeated around it.
        const Image framed =
            page.image.cut({rect.x - 2, rect.y - 2, images[i].width + 4, images[i].height + 4});
        EXPECT_EQ(std::ranges::count(framed.pixels, images[i].pixels[0]), std::ssize(framed.pixels)) << i;
    }
}

}  // namespace
}  // namespace content
