/*
 * Encodes what an instance carries besides its pose: a class record, a blend code and custom data.
 * takeInstanceRecords takes the matching keys out of the part's fields and leaves finished bytes
 * in the Instance. Tables of properties decide both which keys a body, joint or fixture accepts
 * and the order of their bytes. Where a key is absent, the Instance keeps its empty string or
 * default blend.
 */
#include "Tools/ContentCompiler/Documents/InstanceRecords.h"

#include <array>

#include "Tools/ContentCompiler/Driver/BinaryWriter.h"

namespace content {

namespace {

// How a value is stored: as a boolean, a 16-bit integer or a 32-bit float.
enum class Type { Flag, Short, Number };

// A property is written even when its key is absent, with the fallback in its place, so a record
// of one kind has a fixed layout.
struct Property {
    const char* key;
    Type type;
    double fallback = 0;
};
using Properties = std::vector<Property>;
using enum Type;

// The rows stand in the order of the record and must not be sorted. The fallback of -1 for
// collides sets all 16 bits when it is stored as a short.
const Properties kBody = {
    {"active", Flag, 1},       {"angular_damping", Number}, {"spin", Number},       {"awake", Flag, 1},
    {"bullet", Flag},          {"category", Short, 1},      {"density", Number, 1}, {"fixed_rotation", Flag},
    {"friction", Number, 0.2}, {"gravity", Number, 1},      {"group", Short},       {"sensor", Flag},
    {"damping", Number},       {"speed_x", Number},         {"speed_y", Number},    {"collides", Short, -1},
    {"restitution", Number}};
const Properties kFixture = {{"category", Short, 1}, {"density", Number, 1}, {"friction", Number, 0.2},
                             {"group", Short},       {"sensor", Flag},       {"collides", Short, -1},
                             {"restitution", Number}};

// The code is kept apart from the position in the table, because the codes have gaps: prismatic is
// the third row but has code 4.
struct JointKind {
    std::string name;
    int code;
    Properties properties;
};
const std::vector<JointKind> kJoints = {
    {"distance", 1, {{"frequency", Number}, {"damping", Number}}},
    {"mouse", 3, {}},
    {"prismatic",
     4,
     {{"axis", Number, 1},
      {"force", Number},
      {"lower", Number},
      {"upper", Number},
      {"limit", Flag},
      {"speed", Number},
      {"motor", Flag}}},
    {"pulley", 5, {}},
    {"revolute",
     6,
     {{"lower", Number},
      {"upper", Number},
      {"limit", Flag},
      {"force", Number},
      {"speed", Number},
      {"motor", Flag}}},
    {"weld", 7, {}},
    {"friction", 8, {}},
};

void writeProperties(const Properties& properties, Fields& fields, BinaryWriter& out) {
    for (const Property& property : properties) {
        // All three types are read as numbers first. A flag is true for any number but 0, and a
        // short drops its fraction.
        const double value = fields.take(property.key).numberOr(property.fallback);
        switch (property.type) {
            case Flag: out.boolean(value != 0); break;
            case Short: out.int16(static_cast<int>(value)); break;
            case Number: out.float32(value); break;
        }
    }
}

void writeBody(Fields& fields, BinaryWriter& out) {
    constexpr int kBoxOfOwnSize = 0;
    writeProperties(kBody, fields, out);
    // The position in the list is what gets written, so dynamic is stored as 2. The type follows
    // the properties here, whereas a joint's code comes before them.
    out.int16(fields.require("type").choice({"static", "kinematic", "dynamic"})).int8(kBoxOfOwnSize);
}

void writeJoint(Fields& fields, BinaryWriter& out) {
    // The names are gathered in table order, so the index that choice returns is valid for
    // kJoints.
    std::vector<std::string> names;
    for (const JointKind& kind : kJoints)
        names.push_back(kind.name);
    const JointKind& kind = kJoints[fields.require("type").choice(names)];
    writeProperties(kind.properties, fields, out.int8(kind.code));
    // The first end is required. The second may be left out, and the text null then takes its
    // place, because the string has to be present.
    out.string(fields.require("a").text()).string(fields.take("b").textOr("null"));
    out.boolean(fields.take("collide").flag());
}

void writeParallax(Fields& fields, BinaryWriter& out) {
    // The game works the two ratios out by itself.
    out.boolean(fields.take("x").flag()).boolean(fields.take("y").flag()).float32(1).float32(1);
}

void writeSlots(Fields& fields, BinaryWriter& out) {
    constexpr int kCentred = 4;
    constexpr int kMost = 1000;
    out.int8(kCentred)
        .int32(fields.require("columns").integer(1, kMost))
        .int32(fields.require("rows").integer(1, kMost));
}

// The direction is stored as its position in the list, so up is 2. Reordering the words would turn
// existing drifts.
void writeDrift(Fields& fields, BinaryWriter& out) {
    out.int8(fields.require("to").choice({"left", "right", "up", "down"}))
        .float32(fields.require("speed").number());
}

struct SymbolClass {
    const char* key;
    int code;
    void (*write)(Fields&, BinaryWriter&);
};
// This code is absent from kClasses because the particles key holds a plain name and not a map of
// properties. takeInstanceRecords handles it by itself.
constexpr int kParticleClass = 4;
constexpr std::array kClasses = {
    SymbolClass{"body", 1, writeBody},
    SymbolClass{"joint", 2, writeJoint},
    SymbolClass{"parallax", 3, writeParallax},
    SymbolClass{"slots", 5, writeSlots},
    SymbolClass{"drift", 6, writeDrift},
    SymbolClass{"fixture", 7,
                [](Fields& fields, BinaryWriter& out) { writeProperties(kFixture, fields, out); }},
};

std::string dataRecord(const Value& data) {
    // The values are written as type bytes ahead of each entry, so their order is fixed.
    enum DataType { kText, kNumber, kFlag, kTexts };
    BinaryWriter out;
    out.int16(static_cast<int>(data.entries().size()));
    for (const auto& [key, value] : data.entries()) {
        out.string(key);
        // The order of these tests decides the type. A quoted "true" is a text, a bare true is a
        // flag, and whatever is left has to be a number. Every element of a list is stored as
        // text, even one that looks like a number.
        if (value.isList()) {
            out.int8(kTexts).int16(static_cast<int>(value.list().size()));
            for (const Value& text : value.list())
                out.string(text.text());
        } else if (value.isQuoted()) {
            out.int8(kText).string(value.text());
        } else if (value.source() == "true" || value.source() == "false") {
            out.int8(kFlag).boolean(value.flag());
        } else {
            out.int8(kNumber).float32(value.number());
        }
    }
    return out.bytes();
}

}  // namespace

void takeInstanceRecords(Fields& fields, Instance& instance) {
    // A part with both body and drift, say, fails at the second of them. The check can rely on the
    // string being empty, because every record begins with its class byte.
    const auto setClass = [&](const BinaryWriter& record) {
        if (!instance.classRecord.empty()) fields.map().fail("a part can have only one class");
        instance.classRecord = record.bytes();
    };
    if (const Value name = fields.take("particles"))
        setClass(BinaryWriter().int8(kParticleClass).string(name.text() + ".plist"));
    for (const SymbolClass& symbolClass : kClasses) {
        const Value source = fields.take(symbolClass.key);
        if (!source) continue;
        Fields properties(source);
        BinaryWriter record;
        // The class byte goes in first and the writer appends to the same record. Each class takes
        // its keys from Fields of its own, which are finished before the record is kept.
        symbolClass.write(properties, record.int8(symbolClass.code));
        properties.finish();
        setClass(record);
    }
    // Translates the position in the list of names into the game's code: multiply is 1 in the list
    // and 2 in the record, screen is 2 and becomes 5.
    constexpr std::array kBlendCodes = {0, 2, 5};
    if (const Value blend = fields.take("blend"))
        instance.blend = kBlendCodes.at(blend.choice({"normal", "multiply", "screen"}));
    if (const Value data = fields.take("data")) instance.dataRecord = dataRecord(data);
}

}  // namespace content
