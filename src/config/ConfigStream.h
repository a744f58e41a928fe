#pragma once
// Reading and writing the configuration file with one description of its lines: the
// layout is walked once with a reader and once with a writer, so both always agree.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tarvex {

class ConfigStream {
public:
    virtual ~ConfigStream() = default;
    virtual bool Reading() const = 0;
    // A read error happened: every later step does nothing.
    virtual bool Failed() const = 0;

    // A line the reader passes over and the writer writes as given.
    virtual void Label(std::string_view line) = 0;
    virtual void Text(std::string& value) = 0;
    virtual void Int16(int& value) = 0;
    virtual void Int32(int32_t& value) = 0;
    virtual void Real(double& value) = 0;
    // A real the reader keeps as the line's text and the writer takes from `current`.
    virtual void RealText(std::string& text, double current) = 0;

    void Int16(int16_t& value);
    void Flag(bool& value);
};

class ConfigReader final : public ConfigStream {
public:
    explicit ConfigReader(std::string contents);
    bool Reading() const override { return true; }
    bool Failed() const override { return failed_; }
    void Label(std::string_view line) override;
    void Text(std::string& value) override;
    void Int16(int& value) override;
    void Int32(int32_t& value) override;
    void Real(double& value) override;
    void RealText(std::string& text, double current) override;
    using ConfigStream::Int16;

    // The next line as it stands; false (and failed) at the end of the file.
    bool NextLine(std::string& line);

private:
    bool Number(double low, double high, double& value);

    std::string contents_;
    size_t pos_ = 0;
    bool failed_ = false;
};

class ConfigWriter final : public ConfigStream {
public:
    bool Reading() const override { return false; }
    bool Failed() const override { return false; }
    void Label(std::string_view line) override;
    void Text(std::string& value) override;
    void Int16(int& value) override;
    void Int32(int32_t& value) override;
    void Real(double& value) override;
    void RealText(std::string& text, double current) override;
    using ConfigStream::Int16;

    const std::string& Contents() const { return out_; }

private:
    void Line(std::string_view text);
    std::string out_;
};

// A whole number as the file writes it: one blank (or the minus sign) before, one after.
std::string ConfigNumber(long long value);
// A real number in its shortest decimal form, written the same way.
std::string ConfigReal(double value);

} // namespace tarvex
