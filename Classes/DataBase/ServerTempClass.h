#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "ZQLib/ZQPtr.h"

/// When a cached list arrived, and whether it is time to ask the server again.
class ServerTempBase {
public:
    /// True until a list has arrived, and again once it is as old as the reload interval.
    bool isStale() const;

    /// In seconds; 0 means that the list is stale at once.
    float getReloadByTime() const { return reloadSeconds_; }
    void setReloadByTime(float seconds) { reloadSeconds_ = seconds; }

    bool getIsLoadFromServerOK() const { return isLoaded_; }
    /// Pass false to have the list fetched again whatever its age.
    void setIsLoadFromServerOK(bool isLoaded) { isLoaded_ = isLoaded; }

protected:
    explicit ServerTempBase(float reloadSeconds) : reloadSeconds_(reloadSeconds) {}

    void markLoaded(bool stampTime);

private:
    std::optional<std::int64_t> loadTime_;  // calendar milliseconds; empty until first stamped
    float reloadSeconds_;
    bool isLoaded_ = false;
};

/// A list from the server, kept between screens. A screen may go on holding a record after it is replaced.
template <class T>
class ServerTempClass : public ServerTempBase {
public:
    explicit ServerTempClass(float reloadSeconds = 0) : ServerTempBase(reloadSeconds) {}

    /// Replaces the records with copies of the given ones.
    void updateDatas(const std::vector<T>& records, bool stampTime = true) {
        datas.clear();
        for (const T& record : records)
            datas.emplace_back(engine::make<T>(record));
        markLoaded(stampTime);
    }

    std::vector<zqLib::ZQPtr<T>> datas;
};

/// For the caches that exist only once their first list has arrived.
inline bool isMissingOrStale(const ServerTempBase* cache) {
    return !cache || cache->isStale();
}
