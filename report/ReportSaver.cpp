#include "report/ReportSaver.h"

#include "report/ReportWriter.h"
#include "desktop/shell/FileDialogs.h"
#include "desktop/shell/MessageBox.h"
#include "quendry/Version.h"

#include <QDir>
#include <QFileInfo>
#include <QTextDocument>

namespace quendry {
ReportSaver::ReportSaver(QObject* parent)
    : QObject(parent)
    , m_clock([] { return QDateTime::currentDateTime(); })
{
}

void ReportSaver::comparisonFinished(const std::optional<Comparison>& comparison, const QString& upperText,
    const QString& lowerText, const PaneSamples& samples)
{
    if (!comparison) {
        m_subject.reset();
        return;
    }
    const auto reported = [&](Pane pane, const QString& text, int wordCount) {
        return ReportedText{samples.unchangedSample(pane, text), text, wordCount};
    };
    setSubject(reported(Pane::Upper, upperText, comparison->first.characters.wordCount),
        reported(Pane::Lower, lowerText, comparison->second.characters.wordCount), *comparison);
}

void ReportSaver::setSubject(const ReportedText& upper, const ReportedText& lower, const Comparison& comparison)
{
    m_subject = Subject{upper, lower, comparison};
}

std::optional<ComparisonReport> ReportSaver::report() const
{
    if (!m_subject)
        return std::nullopt;
    return ComparisonReport(m_subject->upper, m_subject->lower, m_subject->comparison, m_clock(),
        QStringLiteral(QUENDRY_VERSION));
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
    if (suffix != QStringLiteral("pdf") && suffix != QStringLiteral("html") && suffix != QStringLiteral("htm")) {
        // The chooser asked about replacing the name as typed, not this one.
        path += QStringLiteral(".pdf");
        if (QFileInfo::exists(path)
            && MessageBox::askYesNo(parent,
                   QStringLiteral("%1 already exists. Replace it?").arg(QDir::toNativeSeparators(path)))
                != MessageBox::Button::Yes)
            return;
    }
    if (const auto error = ReportWriter::write(*subject, path, ReportWriter::formatOf(path)))
        MessageBox::error(parent, *error);
}

} // namespace quendry
