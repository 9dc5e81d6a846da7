/*
 * Turns one emitter entry into a property list and a PNG that share a path. The picture is
 * flattened first, because its width is the default size of a particle. The settings are then
 * taken from the source one after another and collected as XML lines in a PropertyList. Both files
 * are written only after source.finish(), once all keys have been taken.
 */
#include "Tools/ContentCompiler/Documents/Emitter.h"

#include "Tools/ContentCompiler/Documents/Sprite.h"
#include "Tools/ContentCompiler/Driver/Job.h"

namespace content {

namespace {

constexpr int kGlOne = 1;
constexpr int kGlOneMinusSourceAlpha = 771;
constexpr double kEndless = -1;

class PropertyList {
public:
    void add(const std::string& key, double number) { add(key, "real", format(number)); }

    // The text goes between the tags as it stands, so it must already be valid XML content.
    void add(const std::string& key, const std::string& type, const std::string& text) {
        entries_ += "  <key>" + key + "</key><" + type + '>' + text + "</" + type + ">\n";
    }

    /// A number, or [number, how far each particle may stray from it].
    void addVarying(const std::string& key, const std::string& varianceKey, const Value& source,
                    double fallback) {
        // A list [40, 10] gives 40 with a variance of 10. A plain 40, or a missing key with its
        // fallback, gives a variance of 0.
        const Vec range = source.isList() ? source.vec() : Vec{source.numberOr(fallback), 0};
        add(key, range.x);
        add(varianceKey, range.y);
    }

    void addColour(const std::string& key, const Rgb& colour, double alpha) {
        // Channels run from 0 to 255 and the list wants 0 to 1, so 51 becomes 0.2. Alpha is a
        // share already.
        add(key + "Red", colour[0] / 255);
        add(key + "Green", colour[1] / 255);
        add(key + "Blue", colour[2] / 255);
        add(key + "Alpha", alpha);
    }

    std::string text() const {
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n" + entries_ +
               "</dict>\n</plist>\n";
    }

private:
    std::string entries_;
};

}  // namespace

void writeEmitter(const Library& library, PartBuilder& builder, const std::string& path, Fields& source) {
    Fields picture(source.require("picture"));
    const Image image = flatten(builder.buildRoot(picture));

    PropertyList list;
    // The list names its picture without a folder: fire/spark gives spark.png. Without a slash,
    // rfind returns npos, which wraps to 0 when 1 is added, and the whole path is used.
    list.add("textureFileName", "string", path.substr(path.rfind('/') + 1) + ".png");
    list.add("emitterType", 0);
    list.add("maxParticles", source.require("count").number());
    list.add("duration", source.take("duration").numberOr(kEndless));
    list.addVarying("particleLifespan", "particleLifespanVariance", source.take("life"), 1);
    list.addVarying("angle", "angleVariance", source.take("angle"), 0);
    list.addVarying("speed", "speedVariance", source.take("speed"), 0);
    const Value size = source.take("size");
    const Value endSize = source.take("end_size");
    list.addVarying("startParticleSize", "startParticleSizeVariance", size, image.width);
    // Without an end size the start value is used again, variance included, so particles keep
    // their size range.
    list.addVarying("finishParticleSize", "finishParticleSizeVariance", endSize ? endSize : size,
                    image.width);
    list.addVarying("rotationStart", "rotationStartVariance", source.take("rotate"), 0);
    list.addVarying("rotationEnd", "rotationEndVariance", source.take("end_rotate"), 0);
    // The axis is added to the list's key, so spread ends up as sourcePositionVariancex and
    // sourcePositionVariancey.
    for (const auto& [key, listKey] :
         {std::pair{"gravity", "gravity"}, {"spread", "sourcePositionVariance"}}) {
        const Vec vec = source.take(key).vecOr({});
        list.add(listKey + std::string("x"), vec.x);
        list.add(listKey + std::string("y"), vec.y);
    }
    const Value colour = source.take("color");
    const Value endColour = source.take("end_color");
    // The start colour is white by default and also serves as the default end colour. As alpha
    // runs from 1 to 0 unless told otherwise, plain particles fade out without changing hue.
    const Rgb start = colour ? colourOf(library, colour) : Rgb{255, 255, 255};
    list.addColour("startColor", start, source.take("alpha").numberOr(1));
    list.addColour("finishColor", endColour ? colourOf(library, endColour) : start,
                   source.take("end_alpha").numberOr(0));
    list.add("blendFuncSource", kGlOne);
    // One and one adds the particle to what lies behind it. The other factor first dims the
    // background by the particle's alpha, as for premultiplied colour.
    list.add("blendFuncDestination", source.take("glow").flag() ? kGlOne : kGlOneMinusSourceAlpha);
    source.finish();

    library.context().write(path + ".plist", list.text());
    library.context().write(path + ".png", image.png());
}

}  // namespace content
