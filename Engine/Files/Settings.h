#pragma once

#include <map>
#include <mutex>
#include <string>

namespace engine {

/// Integers and texts by key, kept in "settings.json" in the writable directory.
///
/// Changes reach the disk together, at `flush` or when the object ends. A file that cannot be understood, or
/// anything else than a file in its place, is renamed rather than overwritten. The values follow the writable
/// directory when that changes. Safe on any thread.
class Settings {
public:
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

    /// Where the settings that could not be read were put, since they were read last; empty when they could
    /// be read, or there were none.
    std::string setAsideAs();

private:
    void followWritableDirectory();

    std::mutex mutex_;
    std::string path_;  // the file that values_ belongs to
    std::map<std::string, std::string> values_;
    bool changed_ = false;
    std::string setAsideAs_;
};

}  // namespace engine
