#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Base/AutoreleasePool.h"

// Every fuzz target defines this, and is linked either with libFuzzer or with the replay driver.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

/// What the fuzz targets share.
///
/// A target runs millions of inputs in one process, so it logs nothing (no sink is installed), keeps the
/// engine's clock frozen, and works in one scratch folder that serves as both the writable directory and the
/// package. Engine objects that an input makes are released when its `Round` ends.
namespace fuzz {

using Bytes = std::vector<unsigned char>;

/// The process's scratch folder; made, and made the writable directory and package, on first use.
class Scratch {
public:
    static Scratch& shared();

    /// The absolute path of `name` in the folder; without a name, the folder itself, ending in "/".
    std::string path(const std::string& name = {}) const { return root_ + name; }

    /// Writes a file, making the folders it needs, and forgets where names were found before.
    void write(const std::string& name, std::span<const unsigned char> content) const;
    void write(const std::string& name, std::string_view content) const;

    /// Deletes a file or a folder with all it holds.
    void remove(const std::string& name) const;

private:
    Scratch();
    ~Scratch();

    std::string root_;
};

/// One input's life: its engine objects are released at the end.
class Round {
public:
    Round();
    Round(const Round&) = delete;
    Round& operator=(const Round&) = delete;
    ~Round();

private:
    engine::AutoreleasePool pool_;
};

/// Takes an input apart from the front: a choice, then the rest.
class Input {
public:
    Input(const std::uint8_t* data, std::size_t size) : bytes_(data, size) {}

    /// The next byte modulo `count`; 0 once the input is used up.
    int choose(int count);
    std::span<const unsigned char> rest() const { return bytes_; }
    std::string restAsText() const { return {bytes_.begin(), bytes_.end()}; }

private:
    std::span<const unsigned char> bytes_;
};

/// Stops the process the way a sanitizer would, for a check that the code under test failed.
[[noreturn]] void fail(const char* what);

}  // namespace fuzz
