// How a document is read from its file.
#include <algorithm>
#include <cstdlib>

#include "Engine/Base/Log.h"
#include "Engine/Files/Files.h"
#include "Engine/Render/Texture.h"
#include "Engine/Scene/Stage.h"
#include "flash/Elements/BmpItem.h"
#include "flash/FlashItem.h"
#include "flash/Format/ComboImage.h"
#include "flash/Format/Document.h"
#include "flash/Format/DocumentReader.h"
#include "flash/Format/DocumentStock.h"
#include "flash/Physics/BodySymbol.h"
#include "flash/Symbols/MyParallax.h"

namespace flash {

using engine::Ref;

namespace {

constexpr int kEndMarker = 1234567890;
constexpr int kBitmapKind = 0;
constexpr int kMaxAtlases = 256;
constexpr int kSmallestString = 2;
constexpr int kSmallestLibraryItem = 7;
constexpr const char* kLoadingTimer = "loading";

// Parses only the leading digits, so "12.3" gives 12, and text that does not begin with a number
// gives 0.
long generationOf(const char* version) {
    return std::strtol(version, nullptr, 10);
}

}  // namespace

FlashItem* FlashItem::createItemFromApp(const std::string& folder, const std::string& name) {
    // The stock is asked with the folder as the caller names it, before the search for the full
    // path, because `keep` files its entries under that name.
    if (FlashItem* kept = DocumentStock::shared().take(folder, name)) return kept;
    std::string folderPath = withSlash(engine::files::fullPath(folder));
    return engine::make<FlashItem>(std::move(folderPath), name);
}

FlashItem* FlashItem::createItemFromWp(const std::string& folder, const std::string& name) {
    return engine::make<FlashItem>(withSlash(engine::files::writableDirectory() + folder), name);
}

// Opens the file and requests its atlases at once, then leaves the rest to a timer that calls
// `loading` until the textures are there. The reference from `new` keeps the document alive
// meanwhile; `loading` gives it up when the contents are read.
FlashItem* FlashItem::createItemFromApping(const std::string& folder, const std::string& name,
                                           LoadListener* listener) {
    auto* document = new FlashItem;
    auto reader = std::make_shared<DocumentReader>();
    document->openFile(withSlash(engine::files::fullPath(folder)), name, *reader);
    document->loadState_ = kWaitingForImages;
    // The closure shares ownership of the reader, which must outlive this call, and is mutable so
    // that `loading` can reset the captured pointer.
    engine::Stage::shared().scheduler().every(
        document, kLoadingTimer, 0,
        [document, reader, listener](float) mutable { document->loading(reader, listener); });
    return document;
}

void FlashItem::loading(std::shared_ptr<DocumentReader>& reader, LoadListener* listener) {
    if (listener) listener->loading();
    if (loadState_ == kWaitingForImages) {
        // Assumes that all is ready and goes back to waiting if an atlas still lacks its texture.
        // A document without atlases therefore passes on the first call.
        loadState_ = kReadingOn;
        if (std::ranges::any_of(images_, [](const ComboImage* atlas) { return !atlas->getTexture(); }))
            loadState_ = kWaitingForImages;
    }
    if (loadState_ != kReadingOn) return;

    readContents(*reader);
    reader.reset();  // the library is needed only while the file is read
    if (listener) listener->loaded(this);
    cancelLoad();
    // Balances the `new` in `createItemFromApping`. The release is deferred, so the two steps
    // below still have a live document.
    autorelease();
    analySize();
    buildAllNode();
}

void FlashItem::cancelLoad() {
    engine::Stage::shared().scheduler().cancel(this, kLoadingTimer);
}

// Does in one call what `createItemFromApping` and `loading` spread over frames. The reader, and
// with it the library, ends with the constructor.
FlashItem::FlashItem(std::string folder, const std::string& name) : FlashItem() {
    DocumentReader reader;
    openFile(std::move(folder), name, reader);
    readContents(reader);
    analySize();
    buildAllNode();
}

void FlashItem::versionCheck(const Document& settings) {
    // Data may be as old as the program or older, but not newer: data 3 with program 2 fails the
    // check, data 2 with program 3 passes.
    ENGINE_ASSERT(generationOf(settings.dataVersion.c_str()) <= generationOf(getVersion()),
                  "資料檔版本 " + settings.dataVersion + "程式版本 " + getVersion());
}

void FlashItem::openFile(std::string folder, const std::string& name, DocumentReader& reader) {
    // Comes first because `getResPath` builds the paths of the file and its atlases on it.
    folder_ = std::move(folder);
    setName(name);
    versionCheck(Document::getDocument(folder_.c_str()));
    ENGINE_ASSERT(reader.open(getResPath(name)), "FlashFile error = " + getResPath(name));

    for (int left = reader.readCount(kSmallestString, kMaxAtlases); left > 0; --left) {
        // A refused name comes back empty and loads nothing; the failed stream then makes the
        // remaining rounds do the same.
        if (const std::string atlas = reader.readResourceName(); !atlas.empty()) loadImage(atlas);
    }
}

// Follows the order of the file: names, library, timeline, end marker. The library must be
// complete before the timeline, whose elements refer to it by index.
void FlashItem::readContents(DocumentReader& reader) {
    documentName_ = reader.readUTF();
    std::string batchName = reader.readResourceName();
    reader.readInt();  // room for quads, which the renderer finds by itself
    for (int left = reader.readCount(kSmallestLibraryItem); left > 0 && !reader.failed(); --left)
        readLibraryItem(reader);

    // Looked up before the next line moves the name away. This adds the atlas to `images_` if
    // neither the atlas list nor the library has named it.
    engine::Texture* texture = batchTexture(batchName);
    setBatch(std::move(batchName), texture);
    readTimeline(reader);
    // A wrong marker is only logged, and the document keeps what was read up to there.
    if (reader.readInt() != kEndMarker || reader.failed())
        engine::logError("Check Error %s", getName().c_str());
}

void FlashItem::readLibraryItem(DocumentReader& reader) {
    reader.beginLibraryItem();
    const int kind = reader.readChar();
    if (kind != kBitmapKind) {
        // Any kind other than a bitmap or a button is read as a movie clip.
        const bool isButton = kind == static_cast<int>(SymbolItem::Kind::Button);
        const auto symbolKind = isButton ? SymbolItem::Kind::Button : SymbolItem::Kind::MovieClip;
        // The symbol reads its own body in its constructor, which runs before `endLibraryItem`
        // measures how many bytes the item took.
        reader.endLibraryItem(Ref<SymbolItem>::adopt(new SymbolItem(*this, symbolKind, reader)));
        return;
    }

    const std::string atlasName = reader.readResourceName();
    const int index = reader.readInt();
    if (reader.failed()) return;
    const ComboImage* atlas = loadImage(atlasName);
    reader.endLibraryItem(Ref<BmpItem>::adopt(new BmpItem(atlas->getTexture(), atlas->getRect(index))));
}

// Folder "a", subfolder "images" and file "b.png" give "a/images/b.png"; without a folder the bare
// file name is the path.
std::string FlashItem::getResPath(const std::string& subFolder, const std::string& file) const {
    return folder_.empty() ? file : withSlash(folder_) + withSlash(subFolder) + file;
}

// Gives one `ComboImage` per path, however often the name occurs. `images_` owns it, so the
// returned pointer is good as long as the document keeps its atlases.
ComboImage* FlashItem::loadImage(const std::string& name) {
    const std::string path = getResPath("images", name);
    for (ComboImage* atlas : images_) {
        if (atlas->getPath() == path) return atlas;
    }
    return images_.emplace_back(Ref<ComboImage>::adopt(new ComboImage(path)));
}

engine::Texture* FlashItem::batchTexture(const std::string& name) {
    return name.empty() || name == kNoBatch ? nullptr : loadImage(name)->getTexture();
}

std::vector<engine::Texture*> FlashItem::atlasTextures() const {
    std::vector<engine::Texture*> textures;
    for (ComboImage* atlas : images_) {
        // An atlas whose texture has not arrived is left out, so the result can be shorter than
        // `images_`.
        if (engine::Texture* texture = atlas->getTexture()) textures.push_back(texture);
    }
    return textures;
}

// Reaches the atlases loaded so far; one that `loadImage` adds later is not changed.
void FlashItem::setAliasTexParameters() {
    for (ComboImage* atlas : images_)
        atlas->setSmooth(false);
}

void FlashItem::setAntiAliasTexParameters() {
    for (ComboImage* atlas : images_)
        atlas->setSmooth(true);
}

}  // namespace flash
