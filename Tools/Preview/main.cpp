/*
 * Draws each requested subject at each requested frame and saves the results as one PNG. The sheet
 * settles its cell size and image first. Then, for one picture at a time, the scene is emptied,
 * the subject is shown, stepped and optionally outlined, and the middle of the rendered screen is
 * copied into the next cell. Engine errors are printed after the picture is saved, and make the
 * exit code a failure.
 */
#include <CLI/CLI.hpp>
#include <algorithm>
#include <filesystem>
#include <iostream>

#include "Engine/Files/Files.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Text/Label.h"
#include "Tests/Support/OffscreenEngine.h"
#include "Tools/Preview/Subject.h"

namespace {

constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 960;
constexpr int kWidestSheet = 1920;
constexpr int kSmallestCell = 160;
constexpr int kCellMargin = 40;
// Beyond the end of a document, so loadSubject cuts it down to the last frame.
constexpr int kLastFrame = std::numeric_limits<int>::max();
constexpr double kDocumentFrameRate = 24;
constexpr float kCaptionSize = 14;

struct Options {
    std::vector<std::string> names;
    std::vector<int> frames{kLastFrame};
    std::vector<int> cell;
    std::pair<float, float> shift;
    float scale = 0;
    bool showsNames = false;
    std::string output;
    preview::Dressing dressing;
};

/// Draws subjects one by one in the middle of the screen, and gathers those middles in rows.
class Sheet {
public:
    explicit Sheet(const Options& options)
        : options_(options), count_(static_cast<int>(options.names.size() * options.frames.size())) {
        // A single picture without --cell keeps the whole screen as its cell.
        if (count_ > 1 || !options.cell.empty()) chooseCell();
        columns_ = std::min(count_, kWidestSheet / width_);
        // Rows are rounded up: 7 pictures in 3 columns need (7 + 2) / 3 = 3 rows.
        image_ = support::filledImage(columns_ * width_, (count_ + columns_ - 1) / columns_ * height_, {});
    }

    void add(const std::string& name, int frame) {
        const engine::Point centre{kScreenWidth / 2.0F, kScreenHeight / 2.0F};
        engine_.scene()->removeAllChildren();
        engine_.show(engine::Sprite::create("image/uibg.png"))->setPosition(centre);

        const auto subject = preview::loadSubject(name, frame, options_.dressing);
        const engine::Size size = subject->getContentSize();
        // A subject of 1280 by 480 in a cell of 640 by 960 gets 0.5; the limit of 1 keeps small
        // ones at their own size.
        const float fit = std::min({1.0F, width_ / size.width, height_ / size.height});
        subject->setScale(options_.scale > 0 ? options_.scale : fit);
        subject->setPosition(centre + engine::Point{options_.shift.first, options_.shift.second});
        engine_.show(subject.get());
        // An explicit frame is turned into time at the document's rate: frame 12 steps half a
        // second.
        engine_.stepSeconds(frame == kLastFrame ? 1 : frame / kDocumentFrameRate);

        // The outlines do not follow later movement, so they are made after scaling, placing and
        // stepping.
        if (options_.showsNames) engine_.show(preview::outlineNames(*subject));
        if (count_ > 1) {
            const std::string caption = frame == kLastFrame ? name : name + ' ' + std::to_string(frame);
            auto* label = engine_.show(engine::Label::create(caption, "", kCaptionSize));
            label->setColor(engine::kBlack);
            // Measured from the cell's lower edge, as paste cuts off what lies outside: a height
            // of 160 puts the caption at 480 - 80 + 14 = 414.
            label->setPosition({centre.x, centre.y - height_ / 2.0F + kCaptionSize});
        }
        paste(engine_.picture().image);
    }

    const engine::Image& image() const { return image_; }
    std::vector<std::string> errors() const { return engine_.errors(); }

private:
    void chooseCell() {
        // With one number given, front and back are the same element, so the cell is square.
        int width = options_.cell.empty() ? kSmallestCell : options_.cell.front();
        int height = options_.cell.empty() ? kSmallestCell : options_.cell.back();
        // A given cell leaves this list empty, so no subject is loaded just to be measured.
        for (const std::string& name : options_.cell.empty() ? options_.names : std::vector<std::string>()) {
            const engine::Size size = preview::loadSubject(name, 0, {})->getContentSize();
            const float scale = options_.scale > 0 ? options_.scale : 1;
            // One size must suit all subjects, so the largest wins: a width of 300 at scale 0.5
            // asks for 150 + 40 = 190.
            width = std::max(width, static_cast<int>(size.width * scale) + kCellMargin);
            height = std::max(height, static_cast<int>(size.height * scale) + kCellMargin);
        }
        // paste takes the cell from the middle of the screen, and a cell larger than the screen
        // would start at a negative offset.
        width_ = std::min(width, kScreenWidth);
        height_ = std::min(height, kScreenHeight);
    }

    void paste(const engine::Image& screen) {
        const auto offset = [](const engine::Image& image, int x, int y) {
            // Widened before multiplying, so that the byte offset is not computed in int.
            return (static_cast<std::ptrdiff_t>(y) * image.width + x) * engine::Image::kBytesPerPixel;
        };
        for (int y = 0; y < height_; ++y) {
            // With cells of 200 by 300 in 3 columns, the fifth picture (added_ is 4) goes to x
            // 200, y 300, and on a 640 by 960 screen it is read from x 220, y 330.
            std::copy_n(screen.rgba.begin() +
                            offset(screen, (screen.width - width_) / 2, (screen.height - height_) / 2 + y),
                        width_ * engine::Image::kBytesPerPixel,
                        image_.rgba.begin() +
                            offset(image_, added_ % columns_ * width_, added_ / columns_ * height_ + y));
        }
        // The image has room for count_ pictures, so add must not be called more often than that.
        ++added_;
    }

    // Held by reference, so the options must outlive the sheet.
    const Options& options_;
    support::OffscreenEngine engine_;
    engine::Image image_;
    int count_;
    int width_ = kScreenWidth;
    int height_ = kScreenHeight;
    int columns_ = 1;
    int added_ = 0;
};

int run(int argc, char** argv) {
    Options options;
    options.output = engine::files::executableDirectory() + "../pictures/preview.png";
    CLI::App app("Draws compiled documents and pictures with the game's runtime.");
    app.add_option("subjects", options.names, "Such as gui/iq_top or image/key_icon.png")->required();
    app.add_option("--frames", options.frames, "The frames to show; the last one by default")->delimiter(',');
    app.add_option("--cell", options.cell, "W or W,H: the room for each")
        ->delimiter(',')
        ->check(CLI::PositiveNumber);
    app.add_option("--shift", options.shift, "X,Y: where the origin goes, from the middle")->delimiter(',');
    app.add_option("--scale", options.scale, "By default as large as fits, up to 1");
    app.add_flag("--names", options.showsNames, "Outline the named parts");
    app.add_option("--set", options.dressing.frames, "symbol=frame");
    app.add_option("--text", options.dressing.texts, "field=text");
    app.add_option("--put", options.dressing.pictures, "symbol=image/file.png");
    app.add_option("--table", options.dressing.tables, "container=template");
    app.add_option("-o,--output", options.output, "The PNG to write");
    CLI11_PARSE(app, argc, argv);

    Sheet sheet(options);
    for (const std::string& name : options.names) {
        // The inner loop runs over frames, so the frames of one subject follow one another on the
        // sheet.
        for (const int frame : options.frames)
            sheet.add(name, frame);
    }
    const std::string path = std::filesystem::absolute(options.output).lexically_normal();
    if (!sheet.image().savePng(path)) throw std::runtime_error("cannot write " + path);
    for (const std::string& error : sheet.errors())
        std::cerr << error << '\n';
    std::cout << path << '\n';
    return sheet.errors().empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return run(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
