#pragma once

#include "files/FileText.h"

#include <QByteArray>
#include <QString>

#include <optional>

class QTextDocument;

namespace quendry {

// Reads a text file into a document: rich text when it begins "{\rtf", otherwise plain text in
// UTF-8, UTF-16 with a byte order mark or Windows-1252. The same reader serves the panes' saved
// contents, the samples, "Open..." and files dropped onto a pane. Every message names the file.
// Only regular files (or links to them) are opened, and a file over the limit is refused without
// being read further.
class TextFileReader {
public:
    // A plain text file is put into a pane up to the shared pane limit; a pane holding more would
    // take seconds to lay out at every change.
    static constexpr qint64 maxPlainFileBytes = static_cast<qint64>(maxPaneFileBytes);
    // Rich text spends several bytes on a character (a line break with its paragraph's format, a
    // character outside Windows-1252), so its limit is higher: the rich text of a pane holding the
    // plain limit of short lines fits. The window saves no pane file larger than this (PaneFile),
    // so every pane file it saves can be read back.
    static constexpr qint64 maxRichFileBytes = static_cast<qint64>(maxRichPaneFileBytes);

    struct Result {
        // Nothing was read and the document is unchanged: the file cannot be opened, is too large
        // or holds binary data.
        std::optional<QString> error;
        // The document holds what could be read, which is not all the file holds.
        std::optional<QString> incomplete;
    };

    static Result read(const QString& path, QTextDocument& document);
    // The same for bytes already read; the name stands for the file in messages.
    static Result readBytes(const QByteArray& bytes, const QString& name, QTextDocument& document);
};

} // namespace quendry
