#pragma once

#include <string>

#include "Engine/Base/Object.h"

/// Which part of which package a download task carries.
struct LoadInfo : engine::Object {
    LoadInfo(std::string ofVersion, int package, int partIndex, int parts)
        : version(std::move(ofVersion)), index(package), part(partIndex), partCount(parts) {}

    std::string version;
    int index;
    int part;
    int partCount;
};

/// Where an interrupted update goes on. It lives in the stored settings.
struct DownloadRecord {
    std::string version;  ///< of the data being downloaded; empty for none
    int index = 0;        ///< the next package
    int part = 0;         ///< the next part of it

    static DownloadRecord load();
    void save() const;

    /// Whether the download has got as far as a later version than that.
    bool isBeyond(const std::string& otherVersion) const;
    /// Moves on past a part that has arrived. False when the record was further on already.
    bool advancePast(const LoadInfo& arrived);

    bool operator==(const DownloadRecord&) const = default;
};
