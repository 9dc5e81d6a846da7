/*
 * Packs the data folder of an installed package into what a client downloads: a table of files
 * with their digests, and one zip archive cut into parts. The folder is read into a sorted map,
 * from which both the table and the archive are made, so their order does not depend on that of
 * the file system. The version is computed from the table and so follows names and contents.
 * Everything is built in memory, and a failure to read a file or to pack ends in a `ServerError`.
 */
#include "LocalServer/Updates/UpdatePackage.h"

#include <minizip/zip.h>

#include <filesystem>
#include <sstream>
#include <vector>

#include "Engine/Files/Files.h"
#include "LocalServer/Secrets.h"
#include "LocalServer/ServerError.h"

namespace localserver {
namespace {

constexpr const char* kFolder = "data";
constexpr std::size_t kPartCount = 3;
constexpr std::size_t kMebibyte = 1 << 20;

/// Path to content. Folders end in "/", and so sort before what they hold, as the game's unpacker needs.
using Entries = std::map<std::string, std::string>;

Entries readEntries(const std::filesystem::path& package) {
    // The iterator yields only what lies below the folder, so the folder's own entry is put in by
    // hand.
    Entries entries{{std::string(kFolder) + "/", ""}};
    std::error_code error;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(package / kFolder, error)) {
        const std::string name = entry.path().lexically_relative(package).string();
        if (entry.is_directory())
            entries[name + "/"];
        else if (auto content = engine::files::readText(entry.path().string()))
            entries[name] = std::move(*content);
        else
            throw ServerError("cannot read " + entry.path().string());
    }
    // Set when the folder could not be opened, in which case the loop above had nothing to go
    // through.
    if (error) throw ServerError("cannot read the game's tables in " + package.string());
    return entries;
}

/// Has minizip write into a stream.
zlib_filefunc_def writingTo(std::stringstream& target) {
    // Being static, it needs no capture in the lambdas below, which could not become C function
    // pointers with one.
    static constexpr auto kStream = [](voidpf file) -> auto& {
        return *static_cast<std::stringstream*>(file);
    };
    zlib_filefunc_def functions{};
    functions.opaque = &target;
    // What this returns is handed to the other functions as their file, so the stream serves as
    // its own handle and the file name is ignored.
    functions.zopen_file = [](voidpf opaque, const char*, int) { return opaque; };
    functions.zwrite_file = [](voidpf, voidpf file, const void* bytes, uLong count) {
        kStream(file).write(static_cast<const char*>(bytes), static_cast<std::streamsize>(count));
        return count;
    };
    functions.ztell_file = [](voidpf, voidpf file) -> long { return kStream(file).tellp(); };
    // Needed even for a plain write: minizip goes back to an entry's header to fill in its
    // checksum and sizes once the content is packed.
    functions.zseek_file = [](voidpf, voidpf file, uLong offset, int origin) -> long {
        const auto from = origin == ZLIB_FILEFUNC_SEEK_SET   ? std::ios::beg
                          : origin == ZLIB_FILEFUNC_SEEK_CUR ? std::ios::cur
                                                             : std::ios::end;
        return kStream(file).seekp(static_cast<std::streamoff>(offset), from) ? 0 : -1;
    };
    functions.zclose_file = [](voidpf, voidpf) { return 0; };
    functions.zerror_file = [](voidpf, voidpf) { return 0; };
    return functions;
}

/// The same entries always give the same bytes, so a download can resume across a restart.
std::string archiveOf(const Entries& entries) {
    std::stringstream archive;
    zlib_filefunc_def functions = writingTo(archive);
    zipFile zip = zipOpen2("", APPEND_STATUS_CREATE, nullptr, &functions);
    bool written = zip != nullptr;
    for (const auto& [name, content] : entries) {
        // The null after the name stands for the file information. Passing none keeps file times
        // out of the archive, which would otherwise change its bytes. After a first failure the
        // remaining entries are skipped.
        written = written &&
                  zipOpenNewFileInZip(zip, name.c_str(), nullptr, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                      Z_BEST_SPEED) == ZIP_OK &&
                  zipWriteInFileInZip(zip, content.data(), static_cast<unsigned>(content.size())) == ZIP_OK &&
                  zipCloseFileInZip(zip) == ZIP_OK;
    }
    // Closing comes first in the condition, so that it happens even after a failure. It also
    // writes the zip's directory, without which the bytes are not a whole archive.
    if (zipClose(zip, nullptr) != ZIP_OK || !written) throw ServerError("cannot pack the update");
    return archive.str();
}

std::string fileTableOf(const Entries& entries) {
    // The first item is held free for the number of files, known only after the loop.
    std::vector<std::string> items{""};
    std::size_t totalSize = 0;
    for (const auto& [name, content] : entries) {
        if (name.ends_with('/')) continue;
        items.insert(items.end(), {name, secrets::digest(content)});
        totalSize += content.size();
    }
    // With the free item and two items a file, halving rounds down to the count: 2 files make 5
    // items, and 5 / 2 is 2. This must come before the closing items are added.
    items.front() = std::to_string(items.size() / 2);
    items.insert(items.end(),
                 {"1", kFolder, std::to_string(totalSize / kMebibyte + 1), std::to_string(kPartCount)});

    std::string table;
    // Each item follows its length in two bytes, the high one first: a length of 300 is written as
    // 1 and 44. Lengths up to 65535 fit.
    for (const std::string& item : items) {
        table += static_cast<char>(item.size() >> 8);
        table += static_cast<char>(item.size() & 0xFF);
        table += item;
    }
    return table;
}

/// The game reads a version as up to two digits, one digit and two digits. It needs no order among them.
std::string versionOf(const std::string& fileTable) {
    // Eight hexadecimal digits make a 32-bit number. From 123456 come 1 + 123 % 99 = 25, 1234 % 10
    // = 4 and 56, so "25.4.56".
    const auto number = std::stoul(secrets::digest(fileTable).substr(0, 8), nullptr, 16);
    return std::to_string(1 + number / 1000 % 99) + "." + std::to_string(number / 100 % 10) + "." +
           std::to_string(number % 100);
}

}  // namespace

UpdatePackage UpdatePackage::of(const std::string& packageDirectory) {
    const Entries entries = readEntries(std::filesystem::canonical(packageDirectory));
    const std::string table = fileTableOf(entries);
    UpdatePackage package{versionOf(table), {{"FileTable.ck", table}}};

    const std::string archive = archiveOf(entries);
    // The added byte makes the parts cover the whole archive whatever the remainder: 1000 bytes
    // are cut into 334, 334 and 332.
    const std::size_t partSize = archive.size() / kPartCount + 1;
    for (std::size_t part = 0; part < kPartCount; ++part) {
        const std::string name = "0_" + std::to_string(kPartCount) + "_" + std::to_string(part) + ".zip";
        package.files[name] = archive.substr(part * partSize, partSize);
    }
    return package;
}

}  // namespace localserver
