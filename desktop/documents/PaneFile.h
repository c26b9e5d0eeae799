#pragma once

#include "desktop/documents/TextFileReader.h"

#include <QString>

#include <optional>

class QTextDocument;

namespace quendry {

// A pane's content on disk ("Top.txt", "Bottom.txt" and the sample files): rich text, read back
// as rich text when it is, otherwise as plain text (TextFileReader).
class PaneFile {
public:
    // Replaces the document's content with the file's. On failure the document is unchanged and
    // the error names the file.
    static std::optional<QString> load(const QString& path, QTextDocument& document);
    // The same, also saying when the document holds less than the file (TextFileReader::Result).
    static TextFileReader::Result read(const QString& path, QTextDocument& document);
    // Writes the document as rich text through FileWriter: the file is replaced only once the
    // whole text is on the disk, and a link of that name is replaced rather than written through.
    // A text whose rich text would be over TextFileReader's limit is not written, as it could not
    // be read back. On failure the file is as it was and the error names it and gives the reason.
    static std::optional<QString> save(const QString& path, const QTextDocument& document);
};

} // namespace quendry
