#include "Tests/Support/TemporaryFolder.h"

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "Engine/Files/Files.h"
#include "Engine/Files/Settings.h"

namespace support {

namespace fs = std::filesystem;

TemporaryFolder::TemporaryFolder() : path_(fs::temp_directory_path() / "quillfen-test-XXXXXX") {
    if (mkdtemp(path_.data()) == nullptr) throw std::runtime_error("cannot make " + path_);
    path_ += '/';
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

std::string TemporaryFolder::write(const std::string& name, std::string_view content) const {
    fs::create_directories(fs::path(path(name)).parent_path());
    std::ofstream file(path(name), std::ios::binary);
    if (!(file << content << std::flush)) throw std::runtime_error("cannot write " + path(name));
    return path(name);
}

std::string TemporaryFolder::read(const std::string& name) const {
    std::ostringstream content;
    content << std::ifstream(path(name), std::ios::binary).rdbuf();
    return content.str();
}

bool TemporaryFolder::contains(const std::string& name) const {
    return fs::exists(path(name));
}

std::string folderWithRoomOnlyFor(const TemporaryFolder& parent, std::string_view name) {
    // The system takes no path longer than this, whatever the folders' permissions.
    constexpr std::size_t kLongestPath = PATH_MAX - 1;
    constexpr std::size_t kLongestFolderName = 200;
    std::string folder = parent.path();
    while (folder.size() + name.size() < kLongestPath) {
        const std::size_t room = kLongestPath - name.size() - folder.size();
        // Each step is a name and its "/"; the last one fills the room, and is never left a single character.
        const std::size_t step = room > kLongestFolderName + 2 ? kLongestFolderName : room;
        folder.append(step - 1, 'd').push_back('/');
    }
    fs::create_directories(folder);
    return folder;
}

TemporaryWritableDirectory::TemporaryWritableDirectory() {
    engine::files::setWritableDirectory(path());
}

// Settings still unsaved at the end of the process would make the folder anew.
TemporaryWritableDirectory::~TemporaryWritableDirectory() {
    engine::Settings::shared().flush();
}

TemporaryPackage::TemporaryPackage() : previous_(engine::files::packageDirectory()) {
    engine::files::setPackageDirectory(path());
}

TemporaryPackage::~TemporaryPackage() {
    engine::files::setPackageDirectory(previous_);
}

}  // namespace support
