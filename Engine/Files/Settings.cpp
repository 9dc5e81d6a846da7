#include "Engine/Files/Settings.h"

#include <charconv>
#include <filesystem>

#include "Engine/Files/Files.h"
#include "Engine/Files/JsonDictionary.h"

namespace engine {
namespace {

/// Names the file that settings which could not be read were renamed to, beside them.
constexpr const char* kSetAsideKey = "settings-set-aside-as";

}  // namespace

Settings& Settings::shared() {
    static Settings instance;
    return instance;
}

Settings::~Settings() {
    flush();
}

int Settings::getInt(const std::string& key, int fallback) {
    const std::string text = getString(key);
    int value = fallback;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

std::string Settings::getString(const std::string& key, const std::string& fallback) {
    const std::scoped_lock lock(mutex_);
    followWritableDirectory();
    const auto entry = values_.find(key);
    return entry == values_.end() ? fallback : entry->second;
}

void Settings::setInt(const std::string& key, int value) {
    setString(key, std::to_string(value));
}

void Settings::setString(const std::string& key, const std::string& value) {
    const std::scoped_lock lock(mutex_);
    followWritableDirectory();
    values_[key] = value;
    changed_ = true;
}

bool Settings::flush() {
    const std::scoped_lock lock(mutex_);
    if (changed_) changed_ = !files::saveAtomically(path_, JsonDictionary(values_).toJson());
    return !changed_;
}

std::string Settings::filePath() {
    const std::scoped_lock lock(mutex_);
    followWritableDirectory();
    return path_;
}

std::string Settings::setAsideAs() {
    const std::scoped_lock lock(mutex_);
    followWritableDirectory();
    const auto entry = values_.find(kSetAsideKey);
    if (entry == values_.end()) return {};
    // Only a name beside the settings, whatever the file holds.
    return files::beside(path_, std::filesystem::path(entry->second).filename().string());
}

void Settings::forgetSetAside() {
    const std::scoped_lock lock(mutex_);
    followWritableDirectory();
    if (values_.erase(kSetAsideKey) > 0) changed_ = true;
}

std::string Settings::unreadableInPlace() {
    const std::scoped_lock lock(mutex_);
    followWritableDirectory();
    return unreadableInPlace_ ? path_ : std::string();
}

void Settings::followWritableDirectory() {
    const std::string path = files::writableDirectory() + kFileName;
    if (path == path_) return;
    path_ = path;
    values_.clear();
    changed_ = false;
    unreadableInPlace_ = false;
    std::error_code error;
    const auto type = std::filesystem::status(path, error).type();
    if (type == std::filesystem::file_type::not_found) return;

    // A folder in its place would turn every save away, and every start would begin afresh.
    const auto stored = type == std::filesystem::file_type::regular
                            ? JsonDictionary::parse(files::readText(path).value_or(""))
                            : std::nullopt;
    if (stored) {
        values_ = stored->values();
    } else if (const auto keptAs = files::setAside(path)) {
        values_[kSetAsideKey] = std::filesystem::path(*keptAs).filename().string();
        // The run may end before anything else is saved, and the next would find no settings at all.
        changed_ = !files::saveAtomically(path_, JsonDictionary(values_).toJson());
    } else {
        unreadableInPlace_ = true;
    }
}

}  // namespace engine
