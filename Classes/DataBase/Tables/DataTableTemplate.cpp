/*
 * Fills a table from a file: readRecords steps through the records, and the typed table's readRow
 * builds and keeps each row. Of two rows with the same id, the first stays.
 */
#include "DataBase/Tables/DataTableTemplate.h"

#include "DataBase/Tables/Cells.h"
#include "Engine/Base/Log.h"

namespace {

// "data/points2/points2_3" gives "points2_3"; one slash at the end is ignored.
std::string lastComponentOf(std::string path) {
    if (path.ends_with('/')) path.pop_back();
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

void DataTableBaseClass::readFromStorage(int tag, const std::string& path) {
    name_ = lastComponentOf(path);
    cells::readRecords(path, [&](zqLib::ZQDataInputStream& stream) {
        const std::optional<int> takenID = readRow(tag, stream);
        ENGINE_ASSERT(!takenID, path + " 有誤" + std::to_string(*takenID) + "編號重覆");
    });
}

// Defined here because the template's header knows the stream class by name alone.
bool DataTableBaseClass::isCutShort(const zqLib::ZQDataInputStream& stream) {
    return stream.failed();
}
