/*
 * Builds the HTTP/1.1 answer to a request for one of a fixed set of files. The method is checked
 * first, then the path, and only then is the Range field weighed against the file's size. A whole
 * file or a single range is answered from the file's own bytes, while several ranges are assembled
 * into a multipart body. The head is made last, once the length of the body is known.
 */
#include "LocalServer/Updates/HttpReply.h"

#include "LocalServer/Updates/ByteRanges.h"

namespace localserver {
namespace {

using namespace http;

constexpr const char* kFileType = "application/octet-stream";
// It cannot be mistaken for anything in the package, whose files hold no such text.
constexpr const char* kBoundary = "quillfen-update-server-byte-ranges";

const char* reasonOf(int status) {
    switch (status) {
        case kOk: return "OK";
        case kPartialContent: return "Partial Content";
        case kBadRequest: return "Bad Request";
        case kNotFound: return "Not Found";
        case kMethodNotAllowed: return "Method Not Allowed";
        case kContentTooLarge: return "Content Too Large";
        case kRangeNotSatisfiable: return "Range Not Satisfiable";
        case kFieldsTooLarge: return "Request Header Fields Too Large";
        case kLengthRequired: return "Length Required";
        default: return "Error";
    }
}

// `fields` must be empty or end each of its lines with CRLF, because Content-Length follows it
// directly. The empty line at the end closes the head.
std::string headOf(int status, std::size_t length, const std::string& fields) {
    return "HTTP/1.1 " + std::to_string(status) + " " + reasonOf(status) + "\r\n" + fields +
           "Content-Length: " + std::to_string(length) + "\r\nConnection: close\r\n\r\n";
}

std::string contentRange(const ByteRanges::Range& range, std::size_t size) {
    return "Content-Range: bytes " + std::to_string(range.first) + "-" + std::to_string(range.last) + "/" +
           std::to_string(size) + "\r\n";
}

HttpReply ofFile(const HttpRequest& request, std::string_view file) {
    HttpReply reply;
    const ByteRanges asked = request.range ? ByteRanges::of(*request.range, file.size()) : ByteRanges{};
    const std::string kind = std::string("Content-Type: ") + kFileType + "\r\nAccept-Ranges: bytes\r\n";

    if (asked.answer == ByteRanges::Answer::Refused) {
        // The star stands where a range would, so the client still learns the file's size from the
        // refusal.
        reply.head =
            headOf(kRangeNotSatisfiable, 0, "Content-Range: bytes */" + std::to_string(file.size()) + "\r\n");
    } else if (asked.answer == ByteRanges::Answer::WholeFile) {
        reply.fileBytes = file;
        reply.head = headOf(kOk, file.size(), kind);
    } else if (asked.ranges.size() == 1) {
        const ByteRanges::Range range = asked.ranges.front();
        // Both ends are included, hence the 1 added: range 0-4 is five bytes.
        reply.fileBytes = file.substr(range.first, range.last - range.first + 1);
        reply.head = headOf(kPartialContent, reply.fileBytes.size(), kind + contentRange(range, file.size()));
    } else {
        // Parts keep the order asked for. As they never overlap, the body holds at most the file's
        // bytes plus the headers of a few parts.
        for (const ByteRanges::Range& range : asked.ranges) {
            reply.builtBody += std::string("--") + kBoundary + "\r\nContent-Type: " + kFileType + "\r\n" +
                               contentRange(range, file.size()) + "\r\n";
            reply.builtBody += file.substr(range.first, range.last - range.first + 1);
            // This line break belongs to the delimiter that follows, not to the part's bytes.
            reply.builtBody += "\r\n";
        }
        reply.builtBody += std::string("--") + kBoundary + "--\r\n";
        // The length counts the delimiters and part headers too. The file's own type stands in
        // each part, so `kind` is not used here.
        reply.head = headOf(kPartialContent, reply.builtBody.size(),
                            std::string("Content-Type: multipart/byteranges; boundary=") + kBoundary +
                                "\r\nAccept-Ranges: bytes\r\n");
    }
    return reply;
}

}  // namespace

HttpReply HttpReply::to(const HttpRequest& request, const Files& files) {
    const bool headOnly = request.method == "HEAD";
    if (!headOnly && request.method != "GET") {
        HttpReply reply;
        reply.head = headOf(kMethodNotAllowed, 0, "Allow: GET, HEAD\r\n");
        return reply;
    }
    const auto file = files.find(request.path);
    if (file == files.end()) return ofStatus(kNotFound);

    HttpReply reply = ofFile(request, file->second);
    // The head tells the length that a GET would have.
    if (headOnly) {
        reply.builtBody.clear();
        reply.fileBytes = {};
    }
    return reply;
}

// An answer without a body or extra fields. A status that needs a field, as 405 needs Allow, is
// built with `headOf` directly.
HttpReply HttpReply::ofStatus(int status) {
    HttpReply reply;
    reply.head = headOf(status, 0, "");
    return reply;
}

}  // namespace localserver
