/*
 * Loads and saves a pane's content. Loading is left to TextFileReader, and load keeps only its
 * error. Saving renders the document as rich text with RtfWriter, refuses a result TextFileReader
 * could not read back, and hands the bytes to FileWriter::replace.
 */
#include "desktop/documents/PaneFile.h"

#include "desktop/documents/RtfWriter.h"
#include "desktop/storage/FileWriter.h"

namespace quendry {

std::optional<QString> PaneFile::load(const QString& path, QTextDocument& document)
{
    return read(path, document).error;
}

TextFileReader::Result PaneFile::read(const QString& path, QTextDocument& document)
{
    return TextFileReader::read(path, document);
}

std::optional<QString> PaneFile::save(const QString& path, const QTextDocument& document)
{
    const QByteArray bytes = RtfWriter().write(document);
    // What is saved can be read back: a file over the reader's limit would be refused next time.
    if (bytes.size() > TextFileReader::maxRichFileBytes) {
        return FileWriter::cannotWrite(path,
            QStringLiteral("the text is too large to be read back (%1 MB of rich text; the limit is %2 MB). "
                           "Shorten the text and try again.")
                .arg(bytes.size() / (1024 * 1024))
                .arg(TextFileReader::maxRichFileBytes / (1024 * 1024)));
    }
    // replace returns a reason only when it fails.
    if (auto reason = FileWriter::replace(path, bytes))
        return FileWriter::cannotWrite(path, *reason);
    return std::nullopt;
}

} // namespace quendry
