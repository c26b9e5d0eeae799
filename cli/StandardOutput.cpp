/*
 * A stream buffer over a file descriptor with a 64 KiB put area. Small writes gather in the
 * buffer, which overflow, sync and the destructor drain, and a write larger than the free space
 * drains the buffer and then goes straight to the descriptor. The first failing errno is kept, and
 * every later write fails at once without touching the descriptor.
 */
#include "cli/StandardOutput.h"

#include <cerrno>

#include <unistd.h>

namespace quendry::cli {

DescriptorOutput::DescriptorOutput(int fd)
    : m_fd(fd)
{
    // The put area is the whole buffer, so overflow is called only when it is full.
    setp(m_buffer.data(), m_buffer.data() + m_buffer.size());
}

DescriptorOutput::~DescriptorOutput()
{
    drain();
}

bool DescriptorOutput::writeAll(const char* data, std::size_t size)
{
    // After the first failure nothing more is written, so error() keeps that failure's errno.
    if (m_error != 0)
        return false;
    while (size > 0) {
        // write may take fewer bytes than asked, so the loop goes on from where it stopped; an
        // interrupted call is simply retried.
        const ssize_t written = ::write(m_fd, data, size);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            m_error = errno;
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

bool DescriptorOutput::drain()
{
    const bool written = writeAll(pbase(), static_cast<std::size_t>(pptr() - pbase()));
    // The put area is reset even after a failure, so the bytes that were buffered are dropped, not
    // retried.
    setp(m_buffer.data(), m_buffer.data() + m_buffer.size());
    return written;
}

DescriptorOutput::int_type DescriptorOutput::overflow(int_type c)
{
    if (!drain())
        return traits_type::eof();
    // An eof argument asks only for a flush, and not_eof reports that the flush succeeded.
    if (traits_type::eq_int_type(c, traits_type::eof()))
        return traits_type::not_eof(c);
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
    return c;
}

int DescriptorOutput::sync()
{
    return drain() ? 0 : -1;
}

std::streamsize DescriptorOutput::xsputn(const char* data, std::streamsize count)
{
    const auto size = static_cast<std::size_t>(count);
    if (size <= static_cast<std::size_t>(epptr() - pptr())) {
        traits_type::copy(pptr(), data, size);
        pbump(static_cast<int>(size));
        return count;
    }
    // A zero result makes the ostream set badbit; the reason is kept in m_error.
    if (!drain() || !writeAll(data, size))
        return 0;
    return count;
}

} // namespace quendry::cli
