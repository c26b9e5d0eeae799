/*
 * Reads a file path, or bytes already read, into a pane's document. The result is either an error,
 * with the document left as it was, or a note that rich text was read only in part. read checks
 * the file's status and size before handing its bytes to readBytes. readBytes chooses rich or
 * plain text by the first bytes and turns RtfReader's outcome into a message. Messages name the
 * file by its path with native separators.
 */
#include "desktop/documents/TextFileReader.h"

#include "desktop/documents/PlainTextDecoder.h"
#include "desktop/documents/RtfReader.h"
#include "desktop/documents/TextLoading.h"
#include "desktop/storage/FileReader.h"

#include <QDir>
#include <QLocale>

namespace quendry {

namespace {

// Binary megabytes with one decimal in the C locale, so 1,572,864 bytes reads "1.5 MB" whatever
// the user's locale.
QString megabytes(qint64 bytes)
{
    return QLocale::c().toString(static_cast<double>(bytes) / (1024.0 * 1024.0), 'f', 1) + QStringLiteral(" MB");
}

} // namespace

TextFileReader::Result TextFileReader::read(const QString& path, QTextDocument& document)
{
    const QString name = QDir::toNativeSeparators(path);
    // Only a regular file is opened: a pipe would block and a device such as /dev/zero never ends.
    // Nothing past the limit for rich text is read; plain text has the lower limit.
    FileReader::Result file = FileReader::read(path, maxRichFileBytes);
    if (file.status == FileReader::Status::Missing)
        return {
            QStringLiteral("Cannot read %1: %2").arg(name, QStringLiteral("No such file or directory")), std::nullopt};
    // These failures take FileReader's own message for the path.
    if (file.status == FileReader::Status::NotAFile || file.status == FileReader::Status::Failed)
        return {FileReader::problem(path, file), std::nullopt};
    // Reading stops at the rich limit, the higher of the two. Only bytes that begin as rich text
    // keep that limit; all other bytes are held to the plain limit, so a plain file between the
    // two limits is read in and then refused here.
    const bool rich = file.ok() && RtfReader::isRtf(file.bytes);
    const qint64 limit = rich ? maxRichFileBytes : maxPlainFileBytes;
    // The size reported is the larger of file.size and the number of bytes read.
    if (file.status == FileReader::Status::TooLarge || file.bytes.size() > limit) {
        return {QStringLiteral("%1 is too large to put into a pane (%2; the limit is %3).")
                    .arg(name, megabytes(std::max<qint64>(file.size, file.bytes.size())), megabytes(limit)),
            std::nullopt};
    }
    return readBytes(file.bytes, name, document);
}

TextFileReader::Result TextFileReader::readBytes(const QByteArray& bytes, const QString& name, QTextDocument& document)
{
    if (RtfReader::isRtf(bytes)) {
        const RtfReader::Outcome outcome = RtfReader().read(bytes, document);
        // A cut-short file is reported ahead of deep nesting, and only one message is returned
        // even when both hold.
        if (outcome.truncated) {
            return {std::nullopt,
                QStringLiteral("%1 could not be read in full: it ends before its last group is closed, "
                               "as if it had been cut short.")
                    .arg(name)};
        }
        if (outcome.nestedTooDeep) {
            return {std::nullopt,
                QStringLiteral("%1 could not be read in full: its groups are nested more than %2 deep, "
                               "and the formatting inside the deeper ones was left out.")
                    .arg(name)
                    .arg(RtfReader::maxGroupDepth)};
        }
        return {};
    }
    PlainTextDecoder::Decoded decoded = PlainTextDecoder::decode(bytes);
    // The binary check runs on the decoded text, and a file judged binary leaves the document
    // untouched.
    if (PlainTextDecoder::looksBinary(decoded.text))
        return {QStringLiteral("%1 is not a text file: it holds binary data.").arg(name), std::nullopt};
    loadPlainText(document, std::move(decoded.text));
    return {};
}

} // namespace quendry
