#pragma once

namespace zqLib {
class ZQDataInputStream;
}

/// The base of every row of a data table.
class DataInfoInterface {
public:
    virtual int getID() const = 0;

    /// Reads the row's cells in column order and returns 1. The stream tells whether they were all there.
    virtual int readFromSream(zqLib::ZQDataInputStream* stream) = 0;

    /// What the table was loaded with, set before the cells are read. Each row type gives it its own meaning.
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

protected:
    ~DataInfoInterface() = default;

private:
    int tag_ = 0;
};
