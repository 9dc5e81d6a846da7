// The files of the animation documents, which arrive with downloads: a document ".fl", the settings
// "document.set" that all documents share, and the ".list" of an atlas.
//
// The first byte chooses the file; a document is played for a few frames, touched and copied, as a screen
// would.

#include "Engine/Render/Image.h"
#include "Tests/Fuzz/FuzzSupport.h"
#include "flash/FlashItem.h"
#include "flash/Format/ComboImage.h"
#include "flash/Format/Document.h"

namespace {

constexpr const char* kFolder = "gui";
constexpr const char* kAtlas = "gui/images/atlas";
constexpr int kFrames = 3;
constexpr float kFrameSeconds = 1.0F / 24;
constexpr int kAtlasSide = 8;
constexpr int kRectanglesAsked = 4;

/// A usual package folder: 24 frames a second, and an atlas of one square.
void writePackage() {
    const auto& scratch = fuzz::Scratch::shared();
    using namespace std::string_view_literals;
    scratch.write("gui/document.set",
                  "\0\0\2\x80\0\0\3\xc0\x41\xc0\0\0\0\0\0\0\0\4"
                  "1.89"sv);
    const engine::Image square{kAtlasSide, kAtlasSide,
                               std::vector<std::uint8_t>(kAtlasSide * kAtlasSide * 4, 255)};
    scratch.write(std::string(kAtlas) + ".png", square.encodePng());
    scratch.write(std::string(kAtlas) + ".list", "\0\0\0\1\0\0\0\0\0\0\0\0\0\0\0\x08\0\0\0\x08"sv);
}

void playDocument(std::span<const unsigned char> file) {
    fuzz::Scratch::shared().write("gui/test.fl", file);
    flash::FlashItem* document = flash::FlashItem::createItemFromApp(kFolder, "test.fl");
    document->play();
    for (int frame = 0; frame < kFrames; ++frame)
        document->update(kFrameSeconds);
    (void)document->isTouch({100, 100});
    (void)document->findSymbol("car");
    document->analySize();
    // Screens copy documents and their symbols, which multiplies whatever a document nests.
    flash::FlashItem* copy = document->copy();
    copy->update(kFrameSeconds);
    (void)copy->getAllNode();
}

void readSettings(std::span<const unsigned char> file) {
    fuzz::Scratch::shared().write("gui/document.set", file);
    (void)flash::Document::getDocument(kFolder, true);
    (void)flash::Document::getFrameTime(kFrames);
    writePackage();
    (void)flash::Document::getDocument(kFolder, true);
}

void readAtlas(std::span<const unsigned char> list) {
    fuzz::Scratch::shared().write(std::string(kAtlas) + ".list", list);
    const engine::Ref atlas = engine::make<flash::ComboImage>(kAtlas);
    for (int index = -1; index < kRectanglesAsked; ++index)
        (void)atlas->getRect(index);
    writePackage();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::Round round;
    static const bool written = (writePackage(), true);
    (void)written;

    fuzz::Input input(data, size);
    switch (input.choose(3)) {
        case 0: playDocument(input.rest()); break;
        case 1: readSettings(input.rest()); break;
        default: readAtlas(input.rest()); break;
    }
    return 0;
}
