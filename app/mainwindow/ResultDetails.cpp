/*
 * Renders a finished comparison as HTML in a read-only browser: showResult assembles the optional
 * note, the estimate sentence, length warnings, the rules' reasons and the estimate's reasons into
 * m_body, and render shows that body. markStale only puts a red banner in front of the stored
 * body, so the last result stays readable without being rebuilt, and the next showResult drops the
 * banner.
 */
#include "app/mainwindow/ResultDetails.h"

#include "analysis/estimate/ComparisonWarnings.h"
#include "analysis/run/ComparisonResult.h"
#include "files/NumberText.h"

namespace quendry {
namespace {

QString fromView(std::string_view text)
{
    // The size is passed explicitly because a string_view need not end in a null character.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString paragraph(const QString& text, const char* style = nullptr)
{
    // The text is HTML-escaped but the style is inserted as given, so style must be a CSS literal;
    // with no style the tag is a bare <p>.
    return QStringLiteral("<p%1>%2</p>")
        .arg(style ? QStringLiteral(" style=\"%1\"").arg(QLatin1String(style)) : QString(), text.toHtmlEscaped());
}

} // namespace

ResultDetails::ResultDetails(QWidget* parent)
    : QTextBrowser(parent)
{
    setObjectName(QStringLiteral("resultDetails"));
    setAccessibleName(QStringLiteral("Result details"));
    setOpenLinks(false);
    setFocusPolicy(Qt::TabFocus);
    setMaximumHeight(120);
}

QString ResultDetails::estimateLine(const std::optional<SameWriterEstimate>& estimate)
{
    const QString name = fromView(sameWriterEstimateName);
    // The probability is read only in the Estimate state, where it must be set; a missing estimate
    // or any other state gives "cannot tell".
    if (estimate && estimate->state == EstimateState::Estimate)
        return name + QStringLiteral(": ") + QString::fromStdString(formatProbability(*estimate->probability));
    return name + QStringLiteral(": cannot tell");
}

QString ResultDetails::staleText()
{
    return QStringLiteral("The texts have changed since this result: press Analyze to compare them again.");
}

void ResultDetails::showResult(
    const Comparison& comparison, const std::optional<SameWriterEstimate>& estimate, const QString& note)
{
    QString html;
    if (!note.isEmpty())
        html += paragraph(note, "font-style: italic");
    QString line = estimateLine(estimate) + QStringLiteral(", ");
    if (estimate && estimate->state == EstimateState::Estimate)
        line += QStringLiteral("%1. It is %2.")
                    .arg(QString::fromStdString(estimate->reliability).toHtmlEscaped(),
                        fromView(sameWriterEstimateMeaning));
    else
        line += QString::fromStdString(estimate ? estimate->cannotTellReason : std::string()) + QLatin1Char('.');
    html += paragraph(line, "font-weight: bold");
    for (const std::string& warning :
        comparisonWarnings(comparison.first.characters.wordCount, comparison.second.characters.wordCount))
        html += paragraph(QStringLiteral("Warning: ") + QString::fromStdString(warning));

    html += paragraph(QStringLiteral("Reasons for the percentage, with their points:"), "font-weight: bold");
    const std::vector<ExplanationLine> lines = explain(comparison.terms);
    // An empty explanation still gets a line, so the heading above never stands alone.
    if (lines.empty())
        html += paragraph(QStringLiteral("No rule found evidence either way."));
    for (const ExplanationLine& reason : lines)
        html += paragraph(
            QString::fromStdString(formatPoints(reason.points)) + QStringLiteral("  ") + fromView(reason.reason));
    // This heading appears only when there is an estimate with at least one reason.
    if (estimate && !estimate->reasons.empty()) {
        html += paragraph(QStringLiteral("What moved the same-writer estimate most:"), "font-weight: bold");
        for (const EstimateReason& reason : estimate->reasons)
            html += paragraph(QString::fromStdString(reason.line()));
    }
    m_body = html;
    // A new result clears the stale flag, so render shows it without the banner.
    m_stale = false;
    render();
}

void ResultDetails::markStale()
{
    // There is nothing to mark before the first result, and a second call would only redraw the
    // same banner.
    if (m_stale || m_body.isEmpty())
        return;
    m_stale = true;
    render();
}

void ResultDetails::render()
{
    setHtml((m_stale ? paragraph(staleText(), "font-weight: bold; color: #a00000") : QString()) + m_body);
    // The description is taken from the rendered plain text, banner included, so a screen reader
    // hears what is shown.
    setAccessibleDescription(toPlainText());
}

} // namespace quendry
