/*
 * Turns a comparison report into a file on disk. formatOf picks PDF only for a "pdf" suffix in any
 * case, and write sends the report to one of the two writers. Both writers end in the local save
 * helper, which hands the whole byte array to FileWriter::replace and wraps any reason it returns
 * in a message naming the path. The HTML writer saves the report's HTML as UTF-8, while the PDF
 * writer first lays the same HTML out on A4 pages in memory.
 */
#include "report/ReportWriter.h"

#include "desktop/storage/FileWriter.h"
#include "report/ComparisonReport.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>

namespace quendry {
namespace {

QString cannotSave(const QString& path, const QString& reason)
{
    // The path is shown with the platform's separators, so on Windows "C:/r/a.pdf" reads
    // "C:\r\a.pdf" in the message.
    return QStringLiteral("The report could not be saved to %1: %2").arg(QDir::toNativeSeparators(path), reason);
}

std::optional<QString> save(const QString& path, const QByteArray& bytes)
{
    // Returns nullopt when FileWriter::replace reports no reason.
    if (auto reason = FileWriter::replace(path, bytes))
        return cannotSave(path, *reason);
    return std::nullopt;
}

} // namespace

ReportWriter::Format ReportWriter::formatOf(const QString& path)
{
    // "Report.PDF" gives Pdf because case is ignored, while "report.htm", "report.txt" or a name
    // with no suffix all give Html.
    return QFileInfo(path).suffix().compare(QStringLiteral("pdf"), Qt::CaseInsensitive) == 0 ? Format::Pdf
                                                                                             : Format::Html;
}

std::optional<QString> ReportWriter::write(const ComparisonReport& report, const QString& path, Format format)
{
    return format == Format::Pdf ? writePdf(report, path) : writeHtml(report, path);
}

std::optional<QString> ReportWriter::writeHtml(const ComparisonReport& report, const QString& path)
{
    return save(path, report.html().toUtf8());
}

std::optional<QString> ReportWriter::writePdf(const ComparisonReport& report, const QString& path)
{
    // Drawn in memory first, then written as any other file, so a failed write is seen.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        // The writer and document live only in this scope, and the buffer they drew into is read
        // after the scope ends.
        QPdfWriter writer(&buffer);
        writer.setTitle(QStringLiteral("Quendry comparison report"));
        writer.setCreator(QStringLiteral("Quendry"));
        writer.setPageLayout(QPageLayout(
            QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter));
        // The margins are in millimetres, so 20 mm off each side of A4's 210 mm leaves 170 mm of
        // text width.
        writer.setResolution(300);

        QTextDocument document;
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPointSizeF(10);
        // The 10-point default applies wherever the report's HTML sets no font of its own.
        document.setDefaultFont(font);
        document.setHtml(report.html());
        document.print(&writer);
    }
    return save(path, buffer.data());
}

} // namespace quendry
