#pragma once

#include <algorithm>
#include <memory>
#include <vector>

class FKDBTableRow {
public:
    virtual ~FKDBTableRow() = default;

    int id = 0;
};

/// A base for tables of rows with ids. It finds and deletes rows; storing, adding and updating them is left
/// to a table that knows what they hold.
class FKDBTable {
public:
    virtual ~FKDBTable() = default;

    virtual void readStorage() {}
    virtual void writeStorage() {}
    virtual void addNew(FKDBTableRow* /*row*/) {}
    virtual void udpateRow(FKDBTableRow* /*row*/) {}

    /// Both take the first row with the id.
    virtual FKDBTableRow* getRow(int id) {
        const auto row = find(id);
        return row == rows_.end() ? nullptr : row->get();
    }
    virtual void deleteRow(int id) {
        if (const auto row = find(id); row != rows_.end()) rows_.erase(row);
    }

protected:
    using Rows = std::vector<std::unique_ptr<FKDBTableRow>>;
    Rows rows_;

private:
    Rows::iterator find(int id) { return std::ranges::find(rows_, id, &FKDBTableRow::id); }
};
