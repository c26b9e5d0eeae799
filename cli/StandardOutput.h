#pragma once

#include <array>
#include <streambuf>

namespace quendry::cli {

// A stream buffer that writes to a file descriptor and keeps the system's reason for the first
// write that failed, so that the tool can say why its output was lost ("No space left on
// device") rather than only that it was.
class DescriptorOutput final : public std::streambuf {
public:
    explicit DescriptorOutput(int fd);
    ~DescriptorOutput() override;
    DescriptorOutput(const DescriptorOutput&) = delete;
    DescriptorOutput& operator=(const DescriptorOutput&) = delete;

    // errno of the first write that failed; 0 while every write has succeeded.
    int error() const { return m_error; }

protected:
    int_type overflow(int_type c) override;
    int sync() override;
    std::streamsize xsputn(const char* data, std::streamsize count) override;

private:
    bool drain();
    bool writeAll(const char* data, std::size_t size);

    int m_fd;
    int m_error = 0;
    std::array<char, 1 << 16> m_buffer;
};

} // namespace quendry::cli
