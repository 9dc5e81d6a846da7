#pragma once

#include <map>
#include <mutex>
#include <string>

namespace engine {

/// Integers and texts by key, kept in "settings.json" in the writable directory.
///
/// Changes reach the disk together, at `flush` or when the object ends. A file that cannot be understood, or
/// anything else than a file in its place, is renamed rather than overwritten, and where it went is kept with
/// the fresh settings until `forgetSetAside`. The values follow the writable directory when that changes.
/// Safe on any thread.
class Settings {
public:
    static constexpr const char* kFileName = "settings.json";

    static Settings& shared();

    Settings() = default;
    Settings(const Settings&) = delete;
    Settings& operator=(const Settings&) = delete;
    ~Settings();

    int getInt(const std::string& key, int fallback = 0);
    std::string getString(const std::string& key, const std::string& fallback = {});

    void setInt(const std::string& key, int value);
    void setString(const std::string& key, const std::string& value);

    /// False when there were changes that could not be saved; the next flush tries again.
    bool flush();

    /// The file in the writable directory that holds them.
    std::string filePath();

    /// Where settings that could not be read were put. It is saved at once, and outlasts later runs until
    /// `forgetSetAside`, so that it can be told of even when the run that set them aside ends early. Empty
    /// when nothing was set aside.
    std::string setAsideAs();
    /// Once whoever had to know has been told. Saved with the next flush.
    void forgetSetAside();

    /// The path of settings that could be neither read nor set aside; empty when there are none.
    std::string unreadableInPlace();

private:
    void followWritableDirectory();

    std::mutex mutex_;
    std::string path_;  // the file that values_ belongs to
    std::map<std::string, std::string> values_;
    bool changed_ = false;
    bool unreadableInPlace_ = false;
};

}  // namespace engine
