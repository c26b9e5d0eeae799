/*
 * Reads, appends to and rewrites the history log as raw byte lines. readLast reads the file's tail
 * through FileReader, splits it on LF, drops a trailing CR and records each line's offset in the
 * file. read is readLast with the 1 GB cap and no line limit. removeLine reads the whole log
 * again, finds the line by offset or by its bytes, and passes the rest to replace, which writes
 * every line with CR LF through FileWriter::replace. decode and encode convert between a line's
 * bytes and its text.
 */
#include "history/HistoryFile.h"

#include "analysis/profile/Windows1252.h"
#include "desktop/storage/FileReader.h"
#include "desktop/storage/FileWriter.h"

#include <QDir>
#include <QStringDecoder>

#include <limits>

namespace quendry {
namespace {

// CR LF ends every line that append and replace write; reading also accepts a bare LF, because
// only a trailing CR is chopped.
const QByteArray lineEnd("\r\n");

// A log is read whole only to be rewritten after a deletion; this is far more than years of
// comparisons, and keeps a file that is not a log from taking all the memory.
constexpr qint64 maxLogBytes = qint64(1) << 30;

} // namespace

HistoryFile::HistoryFile(QString path)
    : m_path(std::move(path))
{
}

HistoryFile::Contents HistoryFile::read() const
{
    // With the line limit at its maximum, only the byte cap can make the result partial;
    // removeLine relies on this to refuse to rewrite a log it could not read whole.
    return readLast(maxLogBytes, std::numeric_limits<int>::max());
}

HistoryFile::Contents HistoryFile::readLast(qint64 maxBytes, int maxLines) const
{
    Contents contents;
    const FileReader::Result file = FileReader::readTail(m_path, maxBytes);
    if (file.status == FileReader::Status::Missing)
        return contents;
    if (!file.ok()) {
        contents.error = FileReader::problem(m_path, file);
        return contents;
    }
    // start is the file offset of the first byte read. For example, a 1,500,000-byte file read
    // with maxBytes 1,048,576 gives start 451,424, and each offset below is start plus the line's
    // position within bytes.
    qint64 start = file.size - file.bytes.size();
    qsizetype from = 0;
    if (start > 0) {
        // The read began inside a line, or at one whose start cannot be told: it is left out.
        from = file.bytes.indexOf('\n') + 1;
        contents.partial = true;
        // from is 0 only when indexOf found no LF: the tail is a single fragment, so no line is
        // returned.
        if (from == 0)
            return contents;
    }
    const QByteArray& bytes = file.bytes;
    while (from < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', from);
        // A last line without LF still counts; a file ending in LF yields no empty trailing line,
        // because the loop stops once from reaches the end.
        const qsizetype next = end < 0 ? bytes.size() : end + 1;
        if (end < 0)
            end = bytes.size();
        QByteArray line = bytes.mid(from, end - from);
        if (line.endsWith('\r'))
            line.chop(1);
        contents.lines.append(line);
        contents.offsets.append(start + from);
        from = next;
    }
    // Trims the oldest lines after splitting, so lines and offsets stay aligned. For example,
    // 10,005 lines with maxLines 10,000 lose their first five and set partial.
    if (contents.lines.size() > maxLines) {
        const qsizetype dropped = contents.lines.size() - maxLines;
        contents.lines.remove(0, dropped);
        contents.offsets.remove(0, dropped);
        contents.partial = true;
    }
    return contents;
}

std::optional<QString> HistoryFile::append(const QString& line) const
{
    QByteArray bytes = encode(line) + lineEnd;
    // Only the file's last byte is read. When the file is missing or unreadable, no separator is
    // added and the append goes ahead.
    const FileReader::Result last = FileReader::readTail(m_path, 1);
    if (last.ok() && last.size > 0 && last.bytes != "\n")
        bytes.prepend(lineEnd);
    if (auto reason = FileWriter::append(m_path, bytes))
        return error(QStringLiteral("write to"), *reason);
    return std::nullopt;
}

std::optional<QString> HistoryFile::replace(const QList<QByteArray>& lines) const
{
    QByteArray bytes;
    // An empty list writes an empty file.
    for (const QByteArray& line : lines)
        bytes += line + lineEnd;
    if (auto reason = FileWriter::replace(m_path, bytes))
        return error(QStringLiteral("write"), *reason);
    return std::nullopt;
}

std::optional<QString> HistoryFile::removeLine(const QByteArray& line, qint64 offset) const
{
    Contents now = read();
    if (now.error)
        return now.error;
    // Here partial can only come from the byte cap; rewriting just the tail would lose the older
    // lines.
    if (now.partial)
        return error(QStringLiteral("rewrite"), QStringLiteral("the log is larger than 1 GB"));
    // The offset counts only if the bytes there still match; lines removed or changed before it
    // shift the offsets, so the search falls back to the last line with the same bytes.
    qsizetype found = now.offsets.indexOf(offset);
    if (found < 0 || now.lines.at(found) != line)
        found = now.lines.lastIndexOf(line);
    // A line that is gone counts as success and leaves the file unwritten.
    if (found < 0)
        return std::nullopt;
    now.lines.removeAt(found);
    return replace(now.lines);
}

QString HistoryFile::decode(const QByteArray& line)
{
    // The whole line is decoded in one call; any invalid sequence sets hasError, and the line is
    // then decoded again byte by byte as Windows-1252.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(line);
    if (!utf8.hasError())
        return text;
    text.clear();
    text.reserve(line.size());
    for (const char byte : line)
        text += QChar(static_cast<char16_t>(windows1252ToUnicode(static_cast<unsigned char>(byte))));
    return text;
}

QByteArray HistoryFile::encode(const QString& line)
{
    return line.toUtf8();
}

QString HistoryFile::error(const QString& action, const QString& reason) const
{
    // Gives, for example, "Cannot write to the history file <path>: <reason>", with the path in
    // native separators.
    return QStringLiteral("Cannot %1 the history file %2: %3").arg(action, QDir::toNativeSeparators(m_path), reason);
}

} // namespace quendry
