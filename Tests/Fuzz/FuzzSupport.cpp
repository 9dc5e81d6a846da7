/*
 * Gives each fuzz input a common setting: one temporary folder for the process, an autorelease
 * pool for the input, and a reader that takes bytes from the front. Whichever comes first, a Round
 * or a call of Scratch::shared(), makes the folder, freezes the clock and points both engine
 * directories at it. Writes and removals end by purging the engine's file cache, so that what one
 * input left behind is not found by the next.
 */
#include "Tests/Fuzz/FuzzSupport.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "Engine/Base/Clock.h"
#include "Engine/Files/Files.h"

namespace fuzz {

namespace fs = std::filesystem;

Scratch& Scratch::shared() {
    static Scratch scratch;
    return scratch;
}

Scratch::Scratch() : root_(fs::temp_directory_path() / "quillfen-fuzz-XXXXXX") {
    // mkdtemp fills in the X's in place and needs them at the very end, so the slash is added only
    // afterwards.
    if (mkdtemp(root_.data()) == nullptr) fail("cannot make the scratch folder");
    root_ += '/';
    engine::Clock::shared().freeze();
    engine::files::setWritableDirectory(root_);
    engine::files::setPackageDirectory(root_);
}

Scratch::~Scratch() {
    std::error_code ignored;
    fs::remove_all(root_, ignored);
}

void Scratch::write(const std::string& name, std::span<const unsigned char> content) const {
    write(name, std::string_view(reinterpret_cast<const char*>(content.data()), content.size()));
}

void Scratch::write(const std::string& name, std::string_view content) const {
    fs::create_directories(fs::path(path(name)).parent_path());
    std::ofstream file(path(name), std::ios::binary | std::ios::trunc);
    if (!file.write(content.data(), static_cast<std::streamsize>(content.size())).flush())
        fail("cannot write to the scratch folder");
    engine::files::purgeCache();
}

void Scratch::remove(const std::string& name) const {
    std::error_code ignored;
    fs::remove_all(path(name), ignored);
    engine::files::purgeCache();
}

Round::Round() {
    Scratch::shared();
}

Round::~Round() {
    pool_.drain();
}

int Input::choose(int count) {
    if (bytes_.empty()) return 0;
    // `count` must be above zero. A byte of 200 with a count of 64 gives 8.
    const int chosen = bytes_.front() % count;
    bytes_ = bytes_.subspan(1);
    return chosen;
}

void fail(const char* what) {
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}

}  // namespace fuzz
