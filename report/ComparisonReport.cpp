/*
 * Builds the contents of a saved comparison report. The constructor takes the percentage (the
 * pieces' percentage when pieces are given), the warnings for the two word counts and the
 * explained rule lines as Reasons. html then writes one self-contained document, escaping every
 * inserted text: the made line, the result, the estimate, the warnings, a table of both texts with
 * their SHA-256, the reasons, the estimate's reasons and what the percentage means. label,
 * characterCount and sha256 are static and work on their own.
 */
#include "report/ComparisonReport.h"

#include "analysis/estimate/ComparisonWarnings.h"
#include "analysis/run/Comparison.h"
#include "files/NumberText.h"

#include <QCryptographicHash>

#include <QLocale>
#include <QRegularExpression>
#include <QStringList>
#include <QTimeZone>

namespace quendry {
namespace {

// A label built from the text shows at most this many words, then an ellipsis.
constexpr int labelWords = 8;

QString fromUtf8(std::string_view text)
{
    // The size is passed explicitly because a string_view need not end in a null character.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString escaped(const QString& text)
{
    return text.toHtmlEscaped();
}

// "+13:45" for the offset of the report's time from UTC.
QString utcOffset(const QDateTime& when)
{
    const int seconds = when.offsetFromUtc();
    // Works on the absolute value and adds the sign separately: -12600 seconds gives 210 minutes,
    // written "UTC-03:30".
    const int minutes = (seconds < 0 ? -seconds : seconds) / 60;
    return QStringLiteral("UTC%1%2:%3")
        .arg(seconds < 0 ? QLatin1Char('-') : QLatin1Char('+'))
        .arg(minutes / 60, 2, 10, QLatin1Char('0'))
        .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

// After ComparisonReport::percentageMeaning().
const char* const meaningDetail
    = "Each rule listed above that found the two texts alike or unlike added or took away points. Short "
      "texts, texts of different kinds (a letter and a chat message), edited texts and a writer who "
      "imitates another can all mislead it: weigh it together with the reasons and with other evidence.";

} // namespace

QString ComparisonReport::percentageMeaning()
{
    // The same text opens the last section of html.
    return QStringLiteral("The percentage is the score of Quendry's fixed rules, turned into a figure from 0 to 100. "
                          "It is not a probability measured on cases of known writers, and it is not proof.");
}

ComparisonReport::ComparisonReport(const ReportedText& first, const ReportedText& second, const Comparison& comparison,
    const QDateTime& made, const QString& version, std::optional<SameWriterEstimate> estimate, QString dictionarySha256,
    std::optional<ReportedPieces> pieces)
    : m_texts{first, second}
    , m_percent(pieces ? pieces->percent : comparison.percent)
    , m_piecesSummary(pieces ? pieces->summary : QString())
    , m_estimate(std::move(estimate))
    , m_dictionarySha256(std::move(dictionarySha256))
    , m_warnings(comparisonWarnings(comparison.first.characters.wordCount, comparison.second.characters.wordCount))
    , m_made(made)
    , m_version(version)
{
    // Each explained line becomes a Reason, with points formatted by formatPoints and its reason
    // text decoded from UTF-8, kept in the order explain returns them.
    for (const ExplanationLine& line : explain(comparison.terms))
        m_reasons.append({QString::fromStdString(formatPoints(line.points)), fromUtf8(line.reason)});
}

QString ComparisonReport::sha256(const QByteArray& bytes)
{
    // toHex gives 64 lower-case hexadecimal digits for SHA-256.
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

QString ComparisonReport::label(const ReportedText& text)
{
    // The label is the sample first, then the file, then the text's first words, each in curly
    // quotes.
    if (!text.sampleName.isEmpty())
        return QStringLiteral("Sample \u201C%1\u201D").arg(text.sampleName);
    if (!text.fileName.isEmpty())
        return QStringLiteral("File \u201C%1\u201D").arg(text.fileName);
    static const QRegularExpression space(QStringLiteral("\\s+"));
    // Splits on runs of any whitespace, skipping empty parts. A ten-word text shows its first
    // eight words and " …"; a text of only whitespace gives "(empty text)".
    const QStringList words = text.text.split(space, Qt::SkipEmptyParts);
    if (words.isEmpty())
        return QStringLiteral("(empty text)");
    QString label = words.mid(0, labelWords).join(QLatin1Char(' '));
    if (words.size() > labelWords)
        label += QStringLiteral(" \u2026");
    return QStringLiteral("\u201C%1\u201D").arg(label);
}

qsizetype ComparisonReport::characterCount(const QString& text)
{
    qsizetype count = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Every UTF-16 unit counts except a low surrogate right after a high one, so a surrogate
        // pair counts once: "a" plus an emoji is three units, counted as 2. An unpaired surrogate
        // counts once.
        if (!(text.at(i).isLowSurrogate() && i > 0 && text.at(i - 1).isHighSurrogate()))
            ++count;
    }
    return count;
}

QString ComparisonReport::madeLine() const
{
    // The C locale and a fixed pattern keep the line the same whatever the user's locale; 'at' is
    // literal text.
    return QStringLiteral("Made on %1 (%2) by Quendry %3.")
        .arg(QLocale::c().toString(m_made, QStringLiteral("yyyy-MM-dd 'at' HH:mm")), utcOffset(m_made),
            m_version.isEmpty() ? QStringLiteral("(version unknown)") : m_version);
}

QString ComparisonReport::html() const
{
    QString html;
    html
        += QStringLiteral("<!DOCTYPE html>\n"
                          "<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
                          "<title>Quendry comparison report</title>\n"
                          "<style>\n"
                          "body { font-family: 'DejaVu Sans', Verdana, sans-serif; font-size: 10pt; color: #222222; }\n"
                          "h1 { font-size: 16pt; }\n"
                          "h2 { font-size: 12pt; margin-top: 14pt; }\n"
                          "th { text-align: left; background-color: #fde9ac; }\n"
                          ".percent { font-size: 24pt; font-weight: bold; }\n"
                          "</style>\n</head>\n<body>\n"
                          "<h1>Quendry comparison report</h1>\n");
    // The made line is escaped like every other inserted text, since the version text is inserted
    // as given.
    html += QStringLiteral("<p class=\"made\">%1</p>\n").arg(escaped(madeLine()));

    html += QStringLiteral("<h2>Result</h2>\n<p class=\"percent\">%1%</p>\n"
                           "<p>The score of Quendry's fixed rules, from 0 to 100.</p>\n")
                .arg(m_percent);
    // The pieces sentence appears only when a summary was given.
    if (!m_piecesSummary.isEmpty())
        html += QStringLiteral("<p class=\"pieces\">%1</p>\n").arg(escaped(m_piecesSummary));

    const QString estimateName = fromUtf8(sameWriterEstimateName);
    // probability is dereferenced only in the Estimate state. Any other state of a present
    // estimate gives "cannot tell" with its reason; with no estimate, nothing is written.
    if (m_estimate && m_estimate->state == EstimateState::Estimate) {
        html += QStringLiteral("<p class=\"estimate\">%1: %2</p>\n<p>This is %3. It is not proof. Of the "
                               "problems it was measured on: %4.</p>\n")
                    .arg(escaped(estimateName),
                        escaped(QString::fromStdString(formatProbability(*m_estimate->probability))),
                        escaped(fromUtf8(sameWriterEstimateMeaning)),
                        escaped(QString::fromStdString(m_estimate->reliability)));
    } else if (m_estimate) {
        html += QStringLiteral("<p class=\"estimate\">%1: cannot tell (%2).</p>\n")
                    .arg(escaped(estimateName), escaped(QString::fromStdString(m_estimate->cannotTellReason)));
    }
    // One paragraph for each warning.
    for (const std::string& warning : m_warnings)
        html += QStringLiteral("<p class=\"warning\"><b>Warning:</b> %1</p>\n")
                    .arg(escaped(QString::fromStdString(warning)));

    html += QStringLiteral("<h2>The texts</h2>\n"
                           "<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\" width=\"100%\">\n"
                           "<tr><th>Pane</th><th>Text</th><th>Characters</th><th>Words</th><th>Bytes compared</th>"
                           "<th>SHA-256 of the text as compared</th></tr>\n");
    // Index 0 is the upper pane and 1 the lower, matching the constructor's first and second.
    const QString panes[2] = {QStringLiteral("Upper"), QStringLiteral("Lower")};
    for (int i = 0; i < 2; ++i) {
        const ReportedText& text = m_texts[i];
        html += QStringLiteral("<tr><td>%1</td><td>%2</td><td align=\"right\">%3</td><td align=\"right\">%4</td>"
                               "<td align=\"right\">%5</td><td class=\"hash\">%6</td></tr>\n")
                    .arg(panes[i], escaped(label(text)), QString::number(characterCount(text.text)),
                        QString::number(text.wordCount), QString::number(text.compared.size()),
                        escaped(sha256(text.compared)));
    }
    html += QStringLiteral("</table>\n<p>The texts as compared are Windows-1252 with CR LF line ends, as the "
                           "comparison reads a pane.");
    // Without a dictionary hash, the sentence naming the dictionary is left out.
    if (!m_dictionarySha256.isEmpty())
        html += QStringLiteral(" The dictionary Dct.txt had the SHA-256 %1.").arg(escaped(m_dictionarySha256));
    html += QStringLiteral("</p>\n");

    html += QStringLiteral("<h2>Why</h2>\n");
    // With no reasons, one sentence replaces an empty table.
    if (m_reasons.isEmpty()) {
        html += QStringLiteral("<p>No rule found evidence either way.</p>\n");
    } else {
        html
            += QStringLiteral("<p>The rules that moved the result, largest first. Positive points point to one writer, "
                              "negative points to two.</p>\n"
                              "<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\" width=\"100%\">\n"
                              "<tr><th>Points</th><th>What the texts show</th></tr>\n");
        for (const Reason& reason : m_reasons) {
            html += QStringLiteral("<tr><td align=\"right\">%1</td><td>%2</td></tr>\n")
                        .arg(escaped(reason.points), escaped(reason.text));
        }
        html += QStringLiteral("</table>\n");
    }

    // The section appears only when an estimate has reasons; the heading uses the estimate's name
    // in lower case.
    if (m_estimate && !m_estimate->reasons.empty()) {
        html += QStringLiteral("<h2>What moved the %1 most</h2>\n<ul>\n").arg(escaped(estimateName.toLower()));
        for (const EstimateReason& reason : m_estimate->reasons)
            html += QStringLiteral("<li>%1</li>\n").arg(escaped(QString::fromStdString(reason.line())));
        html += QStringLiteral("</ul>\n");
    }

    // The last section joins percentageMeaning and meaningDetail with a single space.
    html += QStringLiteral("<h2>What the percentage means</h2>\n<p>%1</p>\n</body>\n</html>\n")
                .arg(escaped(percentageMeaning() + QLatin1Char(' ') + QString::fromUtf8(meaningDetail)));
    return html;
}

} // namespace quendry
