#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "DataBase/Tables/DataInfoInterface.h"

/// What all data tables share: the file format, and access to rows by id alone.
class DataTableBaseClass {
public:
    virtual ~DataTableBaseClass() = default;

    /// Adds the rows of a file to those already held. A missing file changes only the name. A row whose id is
    /// taken, or that the file cuts short, is dropped and logged.
    void readFromStorage(int tag, const std::string& path);

    virtual void clearMapDatas() = 0;

    /// Replaces `ids` with the row ids, ascending.
    virtual void getDataIDs(std::vector<int>& ids) const = 0;

    /// False when there was no such row.
    virtual bool removeMapDataByID(int id) = 0;

    /// The last path component of the file read last.
    const std::string& getTableName() const { return name_; }

protected:
    /// Reads one row and keeps it if it is whole. Gives its id when that is taken already.
    virtual std::optional<int> readRow(int tag, zqLib::ZQDataInputStream& stream) = 0;

    static bool isCutShort(const zqLib::ZQDataInputStream& stream);

private:
    std::string name_;
};

/// A table of rows of one type. A row stays where it is until it is removed.
///
/// Walk it in ascending id with `for (const auto& [id, row] : table)`.
template <class T>
class DataTableTemplate final : public DataTableBaseClass {
public:
    /// Null when there is no such row.
    const T* getInfo(int id) const {
        const auto row = rows_.find(id);
        return row == rows_.end() ? nullptr : &row->second;
    }

    auto begin() const { return rows_.begin(); }
    auto end() const { return rows_.end(); }
    int size() const { return static_cast<int>(rows_.size()); }
    bool empty() const { return rows_.empty(); }
    int largestID(int ifEmpty) const { return rows_.empty() ? ifEmpty : rows_.rbegin()->first; }

    void clearMapDatas() override { rows_.clear(); }
    bool removeMapDataByID(int id) override { return rows_.erase(id) > 0; }

    void getDataIDs(std::vector<int>& ids) const override {
        ids.clear();
        for (const auto& entry : rows_)
            ids.push_back(entry.first);
    }

private:
    std::optional<int> readRow(int tag, zqLib::ZQDataInputStream& stream) override {
        T row;
        row.setTag(tag);
        row.readFromSream(&stream);
        const int id = row.getID();
        if (isCutShort(stream) || rows_.try_emplace(id, std::move(row)).second) return std::nullopt;
        return id;
    }

    std::map<int, T> rows_;
};
