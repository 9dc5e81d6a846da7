/*
 * Turns documents into binary files that refer to a shared texture atlas, in two passes.
 * Constructing a DocumentWriter walks the tree of parts, with timeline and element calling each
 * other, encodes the records from the inside out and leaves the bitmaps on the Sheet. The sheet is
 * packed once all documents have done so, and write then puts the page and rectangle of the
 * bitmaps into the files. Records refer to library entries by number, so an entry must keep its
 * place once it is added.
 */
#include "Tools/ContentCompiler/Documents/DocumentWriter.h"

#include <cmath>
#include <utility>

#include "Tools/ContentCompiler/Art/Atlas.h"
#include "Tools/ContentCompiler/Documents/ElementRecords.h"
#include "Tools/ContentCompiler/Documents/Sprite.h"
#include "Tools/ContentCompiler/Driver/Job.h"

namespace content {

namespace {

// These values go into the file as they are, so their order matters.
enum LibraryKind { kBitmap, kButton, kMovieClip };
enum LayerType { kPlainLayer = 0, kMaskLayer = 3, kMaskedLayer = 4 };
constexpr const char* kDataVersion = "1.89";
constexpr const char* kNoBatch = "null";  // the renderer batches by itself
constexpr int kEndMarker = 1234567890;
constexpr int kHitFrame = 3;
constexpr double kSmallestButton = 64;

// element and tween hold bytes that are already encoded. An empty string in any of the four means
// that the frame has none.
struct KeyFrame {
    int start = 0;
    int end = 0;  // one past the last frame
    std::string element;
    std::string tween;
    std::string label;
    std::string sound;
};

/// The layers of one timeline, as they are written.
class Layers {
public:
    explicit Layers(int length) : length_(length) {}

    // Blank key frames fill the gaps, so that the layer covers the whole timeline. With length 10,
    // a key from 3 to 7 is written as 0 to 3, 3 to 7 and 7 to 10, and the count written first must
    // match.
    void add(const std::string& name, Masking masking, const KeyFrame& key) {
        // Indexed by Masking, so the types must stand in that enum's order.
        constexpr std::array kTypes{kPlainLayer, kMaskLayer, kMaskedLayer};
        out_.string(name).int8(kTypes.at(static_cast<std::size_t>(masking))).int32(0);
        out_.int32(1 + (key.start > 0 ? 1 : 0) + (key.end < length_ ? 1 : 0));
        if (key.start > 0) write({0, key.start});
        write(key);
        if (key.end < length_) write({key.end, length_});
        ++count_;
    }

    std::string record() const {
        return BinaryWriter().int32(count_).int32(length_).raw(out_.bytes()).bytes();
    }

private:
    void write(const KeyFrame& key) {
        records::writeName(out_, key.label);
        out_.boolean(false).count(key.element.empty() ? 0 : 1).raw(key.element);
        out_.boolean(!key.tween.empty()).int32(key.start).int32(key.end - key.start).int8(0);
        out_.boolean(!key.sound.empty());
        if (!key.sound.empty()) out_.string(key.sound).int8(0).int8(0).int8(0);
        out_.raw(key.tween);
    }

    int length_;
    int count_ = 0;
    BinaryWriter out_;
};

// Tells which parts must be wrapped in a symbol: instance settings, tweens and colour are handled
// in element's symbol branch. A shape's record is given just a position, so a scaled or turned
// shape needs the wrapper as well.
bool needsSymbol(const Part& part) {
    const bool isPosedShape = std::holds_alternative<Shape>(part.content) && !part.pose.isShiftOnly();
    return part.instance != Instance{} || !part.tween.empty() || part.pose.isColoured() || isPosedShape;
}

/// Textures have no smaller levels, so art is rendered for the scale at which it rests. Steps of half an
/// octave let copies of similar scale share a bitmap.
double nearestZoomStep(double zoom) {
    // 0.7 and 0.75 both come to -1 after doubling and rounding, hence 2 to the power -0.5, about
    // 0.707. The clamp also keeps zero away from the logarithm.
    return std::exp2(std::round(2 * std::log2(std::clamp(zoom, 0.125, 4.0))) / 2);
}

/// The bitmaps of the documents that share an atlas.
class Sheet {
public:
    struct Bitmap {
        std::size_t image;
        Vec pixels;
        Box box;
    };

    explicit Sheet(std::string name) : name_(std::move(name)) {}

    // Drawings that agree in crop, density, zoom and markup share one bitmap; a missing crop
    // counts as zero. The returned reference stays valid as more are added.
    const Bitmap& bitmapOf(const Drawing& drawing, double zoom, const SourceLocation& where) {
        const Vec crop = drawing.crop.value_or(Vec{});
        const std::string identity = format(crop.x) + ' ' + format(crop.y) + ' ' + format(drawing.density) +
                                     ' ' + format(zoom) + drawing.markup;
        if (const auto known = bitmaps_.find(identity); known != bitmaps_.end()) return known->second;
        Sprite sprite = spriteOf(drawing, zoom, where);
        const Vec pixels{static_cast<double>(sprite.image.width), static_cast<double>(sprite.image.height)};
        images_.push_back(std::move(sprite.image));
        return bitmaps_[identity] = {images_.size() - 1, pixels, sprite.box};
    }

    std::string pageName(std::size_t page) const {
        return page == 0 ? name_ : name_ + '-' + std::to_string(page + 1);
    }

    Atlas write(JobContext& context, const std::string& folder) const {
        Atlas atlas = pack(images_);
        for (std::size_t number = 0; number < atlas.pages.size(); ++number) {
            const Atlas::Page& page = atlas.pages[number];
            BinaryWriter list;
            list.count(page.rects.size());
            // Documents name a bitmap by its page and its position in this list, so the rectangles
            // must stay in the atlas's order.
            for (const PixelRect& rect : page.rects)
                list.int32(rect.x).int32(rect.y).int32(rect.width).int32(rect.height);
            const std::string path = folder + "/images/" + pageName(number);
            context.write(path + ".list", list.bytes());
            context.write(path + ".png", page.image.png());
        }
        return atlas;
    }

private:
    std::string name_;
    std::map<std::string, Bitmap> bitmaps_;
    std::vector<Image> images_;
};

class DocumentWriter {
public:
    /// Puts the document's art on the sheet.
    DocumentWriter(JobContext& context, Sheet& sheet, std::string folder, NamedDocument document)
        : context_(context), sheet_(sheet), folder_(std::move(folder)), name_(std::move(document.name)) {
        Box measured;
        // The root has to hold a symbol. The size box comes after the walk because it depends on
        // the boxes measured there.
        Timeline main = timeline(*document.root.symbol(), 1, &measured);
        addSizeBox(main.layers, document.root, main.bounds.size(), measured);
        mainTimeline_ = main.layers.record();
    }

    void write(const Atlas& atlas) {
        BinaryWriter out;
        out.count(atlas.pages.size());
        for (std::size_t page = 0; page < atlas.pages.size(); ++page)
            out.string(sheet_.pageName(page));
        out.string(name_).string(kNoBatch).int32(0).count(library_.size());
        for (const auto& item : library_) {
            // A number stands for a bitmap, whose place in the atlas is known only now; symbols
            // were encoded earlier.
            if (const auto* image = std::get_if<std::size_t>(&item)) {
                out.int8(kBitmap)
                    .string(sheet_.pageName(atlas.slots[*image].page))
                    .count(atlas.slots[*image].rect);
            } else {
                out.raw(std::get<std::string>(item));
            }
        }
        context_.write(folder_ + '/' + name_ + ".fl", out.raw(mainTimeline_).int32(kEndMarker).bytes());
    }

private:
    struct Timeline {
        Layers layers;
        Box bounds;
    };
    /// `measured` is given for the document's own timeline and collects the boxes that the game will measure.
    Timeline timeline(Symbol& symbol, double zoom, Box* measured = nullptr) {
        Timeline result{Layers(symbol.length), {}};
        bool hasMask = false;
        for (Part& part : symbol.parts) {
            if (part.masking == Masking::Mask && std::exchange(hasMask, true))
                throw SourceError(part.where, "a group can have only one mask");
            if (part.masking == Masking::Masked && !hasMask)
                throw SourceError(part.where, "no mask comes before this");
            // lastFrame is inclusive and end is not. In a timeline of 10, a lastFrame of 5 gives
            // an end of 6; without one, 11 is cut to 10.
            KeyFrame key{part.firstFrame,
                         std::min(symbol.length, part.lastFrame.value_or(symbol.length) + 1)};
            if (key.start >= key.end)
                throw SourceError(part.where, "this starts after the end of its timeline");
            const Box bounds = element(part, key, zoom, measured);
            // What is masked cannot show outside its mask, so the mask's bounds stand for both.
            if (part.masking != Masking::Masked) result.bounds.add(part.pose.place(bounds));
            result.layers.add(part.layer, part.masking, key);
        }
        addHitShape(symbol, result);
        addCues(symbol, result.layers);
        return result;
    }

    /// Fills in the key frame's element and tween, and gives the part's bounds in its own space.
    Box element(Part& part, KeyFrame& key, double outerZoom, Box* measured) {
        // The larger axis decides, so that neither is drawn from too few pixels; a mirrored scale
        // of -2 counts as 2.
        const double zoom = outerZoom * std::max(std::abs(part.pose.scale.x), std::abs(part.pose.scale.y));
        if (needsSymbol(part)) part.makeSymbol();
        BinaryWriter out;
        Box bounds;
        Box measuredBox{{}, {}};
        const Pose first = part.poseAt(key.start);
        if (Symbol* symbol = part.symbol()) {
            // `measured` is not passed on, which limits measuring to the document's direct
            // children. The inner timeline is complete before this symbol is recorded, so whatever
            // it refers to already has a library number.
            const Timeline inner = timeline(*symbol, zoom);
            bounds = inner.bounds;
            if (bounds.empty() && part.instance.size) bounds = Box::around({}, *part.instance.size);
            // Nobody asks an unnamed part for its size, and at the top it would distort the document's.
            const bool isAnonymous = part.instance.name.empty() && part.instance.classRecord.empty();
            const Vec size =
                measured != nullptr && isAnonymous ? Vec{} : part.instance.size.value_or(bounds.size());
            std::vector<Pose> poses{first};
            // The tween may end before the key does: a key from 2 to 10 with 6 tween entries
            // yields poses for frames 2 to 5.
            for (int frame = key.start + 1; frame < std::min<std::ptrdiff_t>(key.end, std::ssize(part.tween));
                 ++frame)
                poses.push_back(part.poseAt(frame));
            key.tween = records::tweenRecord(poses);
            records::writeInstance(out, symbolIndex(symbol->isButton, size, inner.layers), part.instance,
                                   size, first, std::ranges::any_of(poses, &Pose::isColoured));
            measuredBox.high = size;
        } else if (const auto* drawing = std::get_if<Drawing>(&part.content)) {
            // After makeSymbol the second pass takes the branch above, which settles the size to
            // be measured. The drawing itself then comes up one level down without `measured`,
            // which ends the recursion.
            if (measured != nullptr) {
                part.makeSymbol();
                return element(part, key, outerZoom, measured);
            }
            const Sheet::Bitmap& bitmap = sheet_.bitmapOf(*drawing, nearestZoomStep(zoom), part.where);
            records::writeBitmap(out, bitmapIndex(bitmap.image), bitmap.pixels, bounds = bitmap.box, first);
        } else if (const auto* shape = std::get_if<Shape>(&part.content)) {
            records::writeShape(out, *shape, first.at);
            bounds = shape->bounds();
        } else {
            const auto& field = std::get<TextField>(part.content);
            if (!field.bitmapFont.empty())
                context_.need(folder_ + "/fonts/" + field.bitmapFont + ".fnt", part.where);
            records::writeTextField(out, field, first);
            bounds = Box::around({}, field.size);
            measuredBox.high = field.size;
        }
        // Shapes leave measuredBox at zero and so count as a point at their position. Masks and
        // masked parts count as a point at the origin.
        if (measured != nullptr)
            measured->add(part.masking == Masking::None ? first.place(measuredBox) : Box{{}, {}});
        key.element = out.bytes();
        return bounds;
    }

    // Runs after the parts, whose bounds it needs. A button without a hit shape of its own gets a
    // rectangle around its content, at least 64 each way: 40 x 100 becomes 64 x 100. Where the
    // parts give no bounds, the hit shape does.
    static void addHitShape(const Symbol& symbol, Timeline& result) {
        if (!symbol.hit && !symbol.isButton) return;
        const Vec size{std::max(kSmallestButton, result.bounds.size().x),
                       std::max(kSmallestButton, result.bounds.size().y)};
        const Shape hit = symbol.hit.value_or(Shape::rectangle(Box::around(result.bounds.centre(), size)));
        if (result.bounds.empty()) result.bounds = hit.bounds();
        BinaryWriter out;
        records::writeShape(out, hit, {});
        result.layers.add(symbol.isButton ? "hit" : "touch", Masking::None,
                          {symbol.isButton ? kHitFrame : 0, symbol.length, out.bytes()});
    }

    // Labels and sounds get unnamed layers of their own that start at their frame, so they do not
    // cut up the key frames of the art.
    void addCues(const Symbol& symbol, Layers& layers) {
        for (const auto& [frame, label] : symbol.labels)
            layers.add("", Masking::None, {.start = frame, .end = symbol.length, .label = label.name});
        for (const auto& [frame, sound] : symbol.sounds) {
            layers.add("", Masking::None, {.start = frame, .end = symbol.length, .sound = sound.name});
            context_.copy("sound/" + sound.name, folder_ + "/sounds/" + sound.name, sound.where);
        }
    }

    /// The game takes a document's size from the boxes of its direct children, and a symbol's box starts at
    /// its position. A box laid over those makes the result come out true. It is a shape that draws nothing
    /// rather than an empty symbol, which would be a timeline of its own to update in every frame.
    void addSizeBox(Layers& layers, const Part& root, Vec artSize, Box measured) {
        // The hit shape lies directly at the top too and counts as its position, the origin.
        if (root.symbol()->hit) measured.add(Vec{});
        const Vec size = root.instance.size.value_or(artSize);
        const Vec least = measured.size();
        constexpr double kSlack = 0.01;
        // The box can enlarge the result but not shrink it, so a given size below what the parts
        // already measure is an error. The slack absorbs rounding.
        if (root.instance.size && (least.x > size.x + kSlack || least.y > size.y + kSlack))
            throw SourceError(root.where, "the named parts at the top make the document " +
                                              format(std::ceil(least.x)) + " x " +
                                              format(std::ceil(least.y)) + "; put them into a group");
        BinaryWriter out;
        // The box starts at the low corner of what is measured, so that the size counts from
        // there: from -20, a width of 100 reaches to 80.
        records::writeBox(out, measured.empty() ? Vec{} : measured.low, size);
        layers.add("size", Masking::None, {0, root.symbol()->length, out.bytes()});
    }

    // The whole record is the key, so identical symbols share an entry. Inner symbols are numbered
    // by then, which makes equal trees give equal records. try_emplace stores the library's
    // current size, which is the index that a new entry is about to get.
    std::size_t symbolIndex(bool isButton, Vec size, const Layers& layers) {
        BinaryWriter out;
        out.int8(isButton ? kButton : kMovieClip).float32(size.x).float32(size.y).string(kNoBatch).int32(0);
        const auto [known, isNew] = symbols_.try_emplace(out.raw(layers.record()).bytes(), library_.size());
        if (isNew) library_.emplace_back(known->first);
        return known->second;
    }

    std::size_t bitmapIndex(std::size_t image) {
        const auto [known, isNew] = bitmaps_.try_emplace(image, library_.size());
        if (isNew) library_.emplace_back(image);
        return known->second;
    }

    JobContext& context_;
    Sheet& sheet_;
    std::string folder_;
    std::string name_;
    std::vector<std::variant<std::size_t, std::string>> library_;  // an image's number, or a symbol's record
    std::map<std::string, std::size_t> symbols_;
    std::map<std::size_t, std::size_t> bitmaps_;  // by the image's number
    std::string mainTimeline_;
};

}  // namespace

void writeDocuments(JobContext& context, const std::string& folder, const std::string& atlasName,
                    std::vector<NamedDocument> documents) {
    Sheet sheet(atlasName);
    std::vector<DocumentWriter> writers;
    writers.reserve(documents.size());
    for (NamedDocument& document : documents)
        writers.emplace_back(context, sheet, folder, std::move(document));
    const Atlas atlas = sheet.write(context, folder);
    for (DocumentWriter& writer : writers)
        writer.write(atlas);

    // The game keeps the first of these that it meets, so every folder has the same. It reads past the zeros.
    context.write(folder + "/document.set",
                  BinaryWriter().int32(0).int32(0).float32(kFrameRate).int32(0).string(kDataVersion).bytes());
}

}  // namespace content
