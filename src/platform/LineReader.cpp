/*
 * Reads a whole file at once, then hands it out line by line, taking CR, LF and CRLF as line ends.
 */
#include "platform/Files.h"

namespace platform {

LineReader::LineReader(std::string_view drivePath) {
    // A file that cannot be read leaves the reader closed, and Next then returns false at once.
    if (std::optional<std::string> contents = ReadWholeFile(drivePath)) {
        data_ = std::move(*contents);
        open_ = true;
    }
}

bool LineReader::Next(std::string& line) {
    if (!open_ || pos_ >= data_.size())
        return false;
    size_t end = data_.find_first_of("\r\n", pos_);
    if (end == std::string::npos) {
        line.assign(data_, pos_);
        pos_ = data_.size();
        return true;
    }
    line.assign(data_, pos_, end - pos_);
    pos_ = end + 1;
    // A CR directly followed by LF is a single line end, so "a\r\nb" gives "a" and "b" with no
    // empty line between them.
    if (data_[end] == '\r' && pos_ < data_.size() && data_[pos_] == '\n')
        ++pos_;
    return true;
}

} // namespace platform
