#pragma once

#include <algorithm>
#include <vector>

/// One row of a `ListView`.
template <class T>
class ListCell {
public:
    virtual ~ListCell() = default;

    /// Null when the list ends before this row.
    virtual void update(const T* record) = 0;
};

/// Shows a list a page at a time, one record to a cell, and knows which row is selected.
///
/// It owns neither the list nor the cells. After changing the list, call `refresh`.
template <class T>
class ListView {
public:
    void addCell(ListCell<T>* cell) { cells_.push_back(cell); }
    void setData(std::vector<T>* list) { list_ = list; }

    int getMaxCountOnPage() const { return static_cast<int>(cells_.size()); }
    int getPage() const { return page_; }
    int getPageCount() const {
        return cells_.empty() ? 0 : (size() - 1 + getMaxCountOnPage()) / getMaxCountOnPage();
    }
    /// -1 for a negative row.
    int getIndexPageToList(int row) const { return row < 0 ? -1 : row + page_ * getMaxCountOnPage(); }

    /// Goes to the nearest page that there is, and fills the cells.
    void switchPage(int page) {
        if (getPageCount() > 0) {
            page_ = std::clamp(page, 0, getPageCount() - 1);
            if (!getSelectData()) selectedRow_ = 0;
        }
        for (int row = 0; row < getMaxCountOnPage(); ++row)
            cells_[row]->update(recordAt(row));
    }
    void refresh() { switchPage(page_); }

    void select(int row) { selectedRow_ = row; }
    /// Null when there is none.
    const T* getSelectData() const { return recordAt(selectedRow_); }
    void removeSelected() {
        if (getSelectData()) list_->erase(list_->begin() + getIndexPageToList(selectedRow_));
        refresh();
    }

private:
    int size() const { return list_ ? static_cast<int>(list_->size()) : 0; }
    const T* recordAt(int row) const {
        const int index = getIndexPageToList(row);
        return index >= 0 && index < size() ? &(*list_)[index] : nullptr;
    }

    std::vector<T>* list_ = nullptr;
    std::vector<ListCell<T>*> cells_;
    int page_ = -1;
    int selectedRow_ = -1;
};
