/*
 * Implements the two ConfigStream directions. ConfigReader walks a string line by line, splitting
 * on CR, LF or CRLF. It marks itself failed at the end of the input or on a number out of range,
 * and every later read then leaves its target untouched. ConfigWriter appends each value as a line
 * ending in CRLF. The int16_t and bool forms go through the int Int16, so both directions share
 * one path.
 */
#include "config/ConfigStream.h"

#include <charconv>
#include <cmath>

#include "core/TextUtil.h"

namespace tarvex {

void ConfigStream::Int16(int16_t& value) {
    // Number has already bounded the value to -32768..32767, so narrowing back to int16_t keeps it
    // unchanged.
    int wide = value;
    Int16(wide);
    value = static_cast<int16_t>(wide);
}

void ConfigStream::Flag(bool& value) {
    int number = value ? 1 : 0;
    Int16(number);
    // Any nonzero number reads as true; a failed read leaves `number` and so the flag as they
    // were.
    value = number != 0;
}

std::string ConfigNumber(long long value) {
    std::string digits = std::to_string(value);
    // Example: 5 gives " 5 " and -5 gives "-5 ". The minus sign takes the place of the leading
    // blank.
    return (value < 0 ? digits : " " + digits) + " ";
}

std::string ConfigReal(double value) {
    char buffer[64];
    // to_chars without a format gives the shortest text that reads back to the same double, so 0.5
    // gives " 0.5 ".
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    std::string digits(buffer, result.ptr);
    return (value < 0 ? digits : " " + digits) + " ";
}

ConfigReader::ConfigReader(std::string contents) : contents_(std::move(contents)) {}

bool ConfigReader::NextLine(std::string& line) {
    // Failure is sticky. For contents ending in a line break, pos_ reaches the end after the last
    // line, so the next call fails instead of returning an empty line.
    if (failed_ || pos_ >= contents_.size()) {
        failed_ = true;
        return false;
    }
    size_t end = contents_.find_first_of("\r\n", pos_);
    if (end == std::string::npos) {
        line = contents_.substr(pos_);
        pos_ = contents_.size();
        return true;
    }
    line = contents_.substr(pos_, end - pos_);
    pos_ = end + 1;
    // CRLF counts as one break. LF followed by CR counts as two, which yields an empty line
    // between them.
    if (contents_[end] == '\r' && pos_ < contents_.size() && contents_[pos_] == '\n')
        ++pos_;
    return true;
}

// The leading number of the next line, rounded half to even; a value that does not fit
// the field is a read error like the end of the file.
bool ConfigReader::Number(double low, double high, double& value) {
    std::string line;
    if (!NextLine(line))
        return false;
    // Under the default rounding mode, "2.5" gives 2 and "3.5" gives 4. The negated test also
    // rejects NaN.
    double rounded = std::nearbyint(LeadingNumber(line));
    if (!(rounded >= low && rounded <= high)) {
        failed_ = true;
        return false;
    }
    value = rounded;
    return true;
}

// The label's text is not compared; only one line is consumed.
void ConfigReader::Label(std::string_view) {
    std::string ignored;
    NextLine(ignored);
}

void ConfigReader::Text(std::string& value) {
    std::string line;
    // When no line is left, value keeps its old content.
    if (NextLine(line))
        value = line;
}

void ConfigReader::Int16(int& value) {
    double number = 0;
    if (Number(-32768, 32767, number))
        value = static_cast<int>(number);
}

void ConfigReader::Int32(int32_t& value) {
    double number = 0;
    if (Number(-2147483648.0, 2147483647.0, number))
        value = static_cast<int32_t>(number);
}

void ConfigReader::Real(double& value) {
    std::string line;
    // Unlike the integer forms, a real has no range check; it fails only at the end of the input.
    if (NextLine(line))
        value = LeadingNumber(line);
}

void ConfigReader::RealText(std::string& text, double) {
    // The text is kept verbatim and `current` is not used when reading.
    Text(text);
}

void ConfigWriter::Line(std::string_view text) {
    out_.append(text);
    out_.append("\r\n");
}

void ConfigWriter::Label(std::string_view line) {
    Line(line);
}
// A value cannot hold a line break: it would split the line and shift every later one.
void ConfigWriter::Text(std::string& value) {
    std::string line = value;
    for (char& c : line) {
        if (c == '\r' || c == '\n')
            c = ' ';
    }
    Line(line);
}
void ConfigWriter::Int16(int& value) {
    Line(ConfigNumber(value));
}
void ConfigWriter::Int32(int32_t& value) {
    Line(ConfigNumber(value));
}
void ConfigWriter::Real(double& value) {
    Line(ConfigReal(value));
}
void ConfigWriter::RealText(std::string&, double current) {
    // The writer ignores the stored text and writes the current number instead.
    Line(ConfigReal(current));
}

} // namespace tarvex
