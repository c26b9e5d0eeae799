#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace quendry {

// The history log "history.qdm": one line per comparison, each ended by CR LF, oldest first.
// Lines are kept as the bytes in the file, so that rewriting the log after a line is deleted
// leaves every other line exactly as it was. New lines are written in UTF-8; a line that is not
// valid UTF-8 (as older logs in Windows-1252 are) is read as Windows-1252.
class HistoryFile {
public:
    struct Contents {
        QList<QByteArray> lines;
        // Where each line begins in the file, so that a line can be found again after other lines
        // were added.
        QList<qint64> offsets;
        // The file holds older lines than these (readLast).
        bool partial = false;
        std::optional<QString> error;
    };

    // The most the History window reads at once: the last lines of a larger log.
    static constexpr qint64 maxShownBytes = 1024 * 1024;
    static constexpr int maxShownLines = 10000;

    explicit HistoryFile(QString path);

    QString path() const { return m_path; }

    // The lines without their line ends. A missing file has no lines and is no error. A log that
    // is not a regular file (a pipe, a device) is not opened and gives an error.
    Contents read() const;
    // The same for the last lines only: at most maxLines of the last maxBytes, so that a log of
    // any size opens at once. `partial` says when older lines were left out.
    Contents readLast(qint64 maxBytes, int maxLines) const;

    // Appends one line and CR LF, creating the file when it is missing. When the file's last line
    // has no line end (an edit by hand), one is added first so the two lines stay apart.
    std::optional<QString> append(const QString& line) const;

    // Replaces the file with these lines, each followed by CR LF, only once all are written: a
    // failure or a crash leaves the previous file as it was.
    std::optional<QString> replace(const QList<QByteArray>& lines) const;

    // Deletes one line, read from the file again just before it is rewritten, so that lines added
    // since (by a comparison, or by a copy of the program that ran meanwhile) stay: the line that
    // began at `offset` when it was read, or else the last line of the same bytes. A line that is
    // no longer there leaves the file alone. Every line is then written with CR LF.
    std::optional<QString> removeLine(const QByteArray& line, qint64 offset) const;

    static QString decode(const QByteArray& line);
    static QByteArray encode(const QString& line);

private:
    QString error(const QString& action, const QString& reason) const;

    QString m_path;
};

} // namespace quendry
