/*
 * Keeps what is needed to report the last finished comparison and saves that report on request.
 * comparisonFinished stores both panes' texts, sample names, compared bytes and file names, the
 * dictionary's hash, the estimate and the pieces in m_subject, or clears it when there was no
 * comparison. report builds a ComparisonReport from m_subject with the clock's current time and
 * the build's version. save asks for a path and passes the report to ReportWriter.
 */
#include "report/ReportSaver.h"

#include "desktop/shell/FileDialogs.h"
#include "desktop/shell/MessageBox.h"
#include "quendry/Version.h"
#include "report/ReportWriter.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextDocument>

namespace quendry {
ReportSaver::ReportSaver(QObject* parent)
    : QObject(parent)
    , m_clock([] { return QDateTime::currentDateTime(); })
{
}

void ReportSaver::comparisonFinished(const Finished& finished, const PaneSamples& samples)
{
    if (!finished.comparison) {
        // Once cleared, report gives nothing and save does nothing.
        m_subject.reset();
        return;
    }
    const Comparison& comparison = *finished.comparison;
    const auto reported = [&](Pane pane, int index, int wordCount) {
        const QString& text = finished.paneTexts[index];
        // The sample name is whatever samples.unchangedSample gives for the pane and its current
        // text.
        return ReportedText{samples.unchangedSample(pane, text), text, wordCount,
            QByteArray::fromStdString(finished.comparedTexts[index]), finished.fileNames[index]};
    };
    QString dictionarySha256;
    QFile dictionary(QString::fromStdU16String(finished.dictionary.u16string()));
    // The dictionary is read again at this point; when it cannot be opened or read, the hash stays
    // empty and the report leaves the dictionary sentence out.
    if (dictionary.open(QIODevice::ReadOnly)) {
        QCryptographicHash hash(QCryptographicHash::Sha256);
        if (hash.addData(&dictionary))
            dictionarySha256 = QString::fromLatin1(hash.result().toHex());
    }
    setSubject(reported(Pane::Upper, 0, finished.wordCounts[0]), reported(Pane::Lower, 1, finished.wordCounts[1]),
        comparison, finished.estimate ? std::optional(*finished.estimate) : std::nullopt, dictionarySha256,
        finished.pieces);
}

void ReportSaver::setSubject(const ReportedText& upper, const ReportedText& lower, const Comparison& comparison,
    std::optional<SameWriterEstimate> estimate, QString dictionarySha256, std::optional<ReportedPieces> pieces)
{
    m_subject = Subject{upper, lower, comparison, std::move(estimate), std::move(dictionarySha256), std::move(pieces)};
}

std::optional<ComparisonReport> ReportSaver::report() const
{
    if (!m_subject)
        return std::nullopt;
    return ComparisonReport(m_subject->upper, m_subject->lower, m_subject->comparison, m_clock(),
        QStringLiteral(QUENDRY_VERSION), m_subject->estimate, m_subject->dictionarySha256, m_subject->pieces);
}

QString ReportSaver::fileFilter()
{
    return QStringLiteral("PDF document (*.pdf);;Web page (*.html *.htm)");
}

void ReportSaver::save(QWidget* parent)
{
    const std::optional<ComparisonReport> subject = report();
    if (!subject)
        return;
    QString path
        = FileDialogs::saveFileName(parent, QStringLiteral("Save report"), fileFilter(), FileDialogs::Kind::Report);
    if (path.isEmpty())
        return;
    const QString suffix = QFileInfo(path).suffix().toLower();
    // Any other suffix, or none, gets ".pdf" appended: "notes.txt" becomes "notes.txt.pdf". That
    // name was never checked by the chooser, so replacing an existing file is asked here.
    if (suffix != QStringLiteral("pdf") && suffix != QStringLiteral("html") && suffix != QStringLiteral("htm")) {
        // The chooser asked about replacing the name as typed, not this one.
        path += QStringLiteral(".pdf");
        if (QFileInfo::exists(path)
            && MessageBox::askYesNo(
                   parent, QStringLiteral("%1 already exists. Replace it?").arg(QDir::toNativeSeparators(path)))
                != MessageBox::Button::Yes)
            return;
    }
    // The format follows the final path's suffix; a write error is shown to the user and nothing
    // else happens.
    if (const auto error = ReportWriter::write(*subject, path, ReportWriter::formatOf(path)))
        MessageBox::error(parent, *error);
}

} // namespace quendry
