/*
 * Sets up a temporary package whose gui folder holds the settings, an atlas picture and its list,
 * so that a test has only the bytes of a document left to supply. Loading writes those bytes to
 * gui/test.fl, over the ones before, and reads them back through the engine's own loader; opening
 * builds the bytes first and then shows the result.
 */
#pragma once

#include <gmock/gmock.h>

#include "Engine/Scene/Scene.h"
#include "Tests/Flash/DocumentBytes.h"
#include "Tests/Support/EngineTest.h"
#include "flash/FlashItem.h"

namespace flash {

using namespace bytes;
using engine::Point;
using engine::Ref;
using support::looksLike;
using testing::ElementsAre;
using testing::IsEmpty;

/// A package with the folder "gui": 24 frames a second, and an atlas of one white square of 100 units.
class FlashTest : public support::EngineTest {
protected:
    FlashTest() {
        writeSettings(24);
        writePicture("gui/images/atlas.png", 100, 100);
        package.write("gui/images/atlas.list", counted({i32(0) + i32(0) + i32(100) + i32(100)}));
    }

    // May be called again to overwrite the settings, but a rate that this run has already read
    // stays in force until an explicit reload.
    void writeSettings(float frameRate, const std::string& version = "1.89") {
        package.write("gui/document.set", i32(640) + i32(960) + f32(frameRate) + i32(0) + text(version));
    }

    void writePicture(const std::string& name, int width, int height) {
        const auto png = support::filledImage(width, height, {}).encodePng();
        package.write(name, std::string(png.begin(), png.end()));
    }

    FlashItem* load(const Bytes& file) {
        package.write("gui/test.fl", file);
        return FlashItem::createItemFromApp("gui", "test.fl");
    }

    /// Loads the document and puts it on the scene.
    FlashItem* open(const List& library, const Bytes& frames) {
        return show(load(document(library, frames)));
    }

    support::TemporaryPackage package;
};

// The tolerance is a straight-line distance: a point that is off by (3, 4) is off by 5.
inline testing::AssertionResult isAt(Point actual, Point expected, float tolerance = 0.01F) {
    if (actual.distanceTo(expected) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "it is at " << actual.x << ", " << actual.y;
}

}  // namespace flash
