/*
 * Checks the report built from one comparison and the writer that saves it. initTestCase loads the
 * dictionary and three example texts from the source tree once, and each test runs
 * Analyzer::compare through compare() before building a ComparisonReport from its result. The HTML
 * must hold the percentage, a label and counts for each text, and the reasons that explain()
 * gives, with all text from the samples escaped. Two reports of one comparison may differ only in
 * their made line. ReportWriter must pick the format from the suffix, write HTML exactly as html()
 * gives it, and on failure return an error naming the path.
 */
#include "report/ComparisonReport.h"
#include "report/ReportWriter.h"

#include "analysis/profile/Dictionary.h"
#include "analysis/profile/Windows1252.h"
#include "analysis/run/Analyzer.h"
#include "files/NumberText.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextDocumentFragment>
#include <QtTest>

using namespace quendry;

namespace {

// Joins the relative path onto QUENDRY_SOURCE_DIR. If the variable is unset, qEnvironmentVariable
// gives an empty string and the result starts at '/'.
QString sourcePath(const QString& relative)
{
    return qEnvironmentVariable("QUENDRY_SOURCE_DIR") + QLatin1Char('/') + relative;
}

// Stops the whole run with qFatal when the file cannot be opened, so no test ever goes on with an
// empty example text. The bytes are read as UTF-8.
QString readSource(const QString& relative)
{
    QFile file(sourcePath(relative));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(relative));
    return QString::fromUtf8(file.readAll());
}

// Unlike readSource, a file that cannot be opened gives an empty array rather than stopping the
// run, so a test can assert on what was or was not written.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Fixed moments, so the made line is known in advance. The second one's offset is 13 * 3600 + 45 *
// 60 = 49500 seconds, which the report must show as UTC+13:45, minutes included.
const QDateTime firstDate(QDate(2026, 3, 1), QTime(9, 30), QTimeZone::utc());
const QDateTime secondDate(QDate(2027, 11, 20), QTime(17, 5), QTimeZone(13 * 3600 + 45 * 60));

} // namespace

class ComparisonReportTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void holdsWhatTheComparisonFound();
    void explainsAsTheCommandLineDoes();
    void namesEachText_data();
    void namesEachText();
    void countsCharactersAsAReaderDoes();
    void escapesTheTexts();
    void sameTextsGiveTheSameReportButTheDate();
    void writesBothFormats();
    void aFailedWriteNamesTheFileAndKeepsTheOldOne();
    void percentageIsWordedAlikeEverywhere();

private:
    Comparison compare(const QString& first, const QString& second) const;

    // Shared by every test. m_dictionary is empty until initTestCase fills it, so compare() gives
    // meaningful results only after that slot has run.
    Analyzer m_analyzer;
    Dictionary m_dictionary;
    QString m_anna1;
    QString m_anna2;
    QString m_ben;
};

// Qt Test runs this slot once, before any test slot, which is the order compare() depends on.
void ComparisonReportTest::initTestCase()
{
    m_dictionary = Dictionary::fromFile(sourcePath(QStringLiteral("data/Dct.txt")).toStdString());
    m_anna1 = readSource(QStringLiteral("examples/anna-1.txt"));
    m_anna2 = readSource(QStringLiteral("examples/anna-2.txt"));
    m_ben = readSource(QStringLiteral("examples/ben.txt"));
}

// Converts each QString to UTF-8 with toStdString, then to the form the engine reads with
// toEngineText. A refused comparison aborts the run, because every caller needs a Comparison.
Comparison ComparisonReportTest::compare(const QString& first, const QString& second) const
{
    const ComparisonOutcome outcome
        = m_analyzer.compare(toEngineText(first.toStdString()), toEngineText(second.toStdString()), m_dictionary);
    if (!std::holds_alternative<Comparison>(outcome))
        qFatal("the comparison was refused");
    return std::get<Comparison>(outcome);
}

void ComparisonReportTest::holdsWhatTheComparisonFound()
{
    // Only the first text gets a sample name, so its label is Sample “…”. The second has neither
    // sample name nor file name, so its label is its first eight words followed by an ellipsis.
    const Comparison comparison = compare(m_anna1, m_ben);
    const int firstWords = comparison.first.characters.wordCount;
    const ComparisonReport report({QStringLiteral("Anna's first letter"), m_anna1, firstWords},
        {QString(), m_ben, comparison.second.characters.wordCount}, comparison, secondDate, QStringLiteral("1.2.3"));
    const QString html = report.html();

    QVERIFY(html.contains(QStringLiteral("Made on 2027-11-20 at 17:05 (UTC+13:45) by Quendry 1.2.3.")));
    // The > before and %< after make the percentage match only as a whole cell content, not as a
    // digit inside a longer number.
    QVERIFY(html.contains(QStringLiteral(">%1%<").arg(comparison.percent)));
    QVERIFY(html.contains(QStringLiteral("<td>Sample \u201CAnna's first letter\u201D</td>")));
    QVERIFY(html.contains(QStringLiteral("<td>\u201Chey Ruth!! sorry its taken me ages to \u2026\u201D</td>")));
    // The character column must be characterCount of the text itself, while the word column is the
    // count passed in with the text.
    QVERIFY(html.contains(QStringLiteral(">%1</td><td align=\"right\">%2</td>")
                              .arg(ComparisonReport::characterCount(m_ben))
                              .arg(comparison.second.characters.wordCount)));
    // Makes sure the word count used above is a real count and not zero.
    QVERIFY(firstWords > 200);
    QVERIFY(html.contains(QStringLiteral("What the percentage means")));
}

void ComparisonReportTest::explainsAsTheCommandLineDoes()
{
    const Comparison comparison = compare(m_anna1, m_ben);
    // Word counts of 0 and an empty version are enough here, since only the reasons are checked.
    const ComparisonReport report({QString(), m_anna1, 0}, {QString(), m_ben, 0}, comparison, firstDate, {});

    const auto lines = explain(comparison.terms);
    // More than three lines, so the loop below really compares several reasons.
    QVERIFY(lines.size() > 3);
    QCOMPARE(report.reasons().size(), static_cast<qsizetype>(lines.size()));
    // The reasons must follow explain() one for one and in the same order, with points formatted
    // by formatPoints. Each must appear in the page in its escaped form.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const ComparisonReport::Reason& reason = report.reasons()[static_cast<qsizetype>(i)];
        QCOMPARE(reason.points, QString::fromStdString(formatPoints(lines[i].points)));
        QCOMPARE(reason.text.toStdString(), std::string(lines[i].reason));
        QVERIFY(report.html().contains(reason.text.toHtmlEscaped()));
    }
}

// A sample name wins over a file name, and a file name is used only when there is no sample name.
// Otherwise the label quotes the text's first words, at most eight, with an ellipsis when more
// follow. Line breaks, tabs and runs of blanks fold to single spaces. A text that is empty or all
// blanks gives "(empty text)".
void ComparisonReportTest::namesEachText_data()
{
    QTest::addColumn<QString>("sampleName");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("label");

    QTest::newRow("sample") << "Letters 1"
                            << ""
                            << "one two"
                            << "Sample \u201CLetters 1\u201D";
    QTest::newRow("sample opened from a file") << "Letters 1"
                                               << "letter.txt"
                                               << "one two"
                                               << "Sample \u201CLetters 1\u201D";
    QTest::newRow("file") << ""
                          << "letter.txt"
                          << "one two"
                          << "File \u201Cletter.txt\u201D";
    QTest::newRow("eight words") << ""
                                 << ""
                                 << "one two three four five six seven eight"
                                 << "\u201Cone two three four five six seven eight\u201D";
    QTest::newRow("nine words") << ""
                                << ""
                                << "one two three four five six seven eight nine"
                                << "\u201Cone two three four five six seven eight \u2026\u201D";
    QTest::newRow("line breaks and runs of blanks") << ""
                                                    << ""
                                                    << "\r\n  Dear\r\n\r\nRuth,\t how  are"
                                                    << "\u201CDear Ruth, how are\u201D";
    QTest::newRow("empty") << ""
                           << ""
                           << ""
                           << "(empty text)";
    QTest::newRow("blanks only") << ""
                                 << ""
                                 << " \r\n\t "
                                 << "(empty text)";
}

void ComparisonReportTest::namesEachText()
{
    QFETCH(QString, sampleName);
    QFETCH(QString, fileName);
    QFETCH(QString, text);
    QFETCH(QString, label);
    // label is static and reads only the description built here. The word count 0 and the default
    // fourth field do not affect it.
    QCOMPARE(ComparisonReport::label({sampleName, text, 0, {}, fileName}), label);
}

void ComparisonReportTest::countsCharactersAsAReaderDoes()
{
    // characterCount counts code points, not UTF-16 units. "café" with a precomposed é is 4.
    QCOMPARE(ComparisonReport::characterCount(QString()), 0);
    QCOMPARE(ComparisonReport::characterCount(QStringLiteral("caf\u00E9")), 4);
    // An emoji outside the Basic Multilingual Plane is two UTF-16 units but one character.
    QCOMPARE(ComparisonReport::characterCount(QStringLiteral("ok \U0001F600!")), 5);
}

void ComparisonReportTest::escapesTheTexts()
{
    // A default-constructed Comparison is enough, since only how the texts and the sample name are
    // rendered is checked.
    Comparison comparison;
    const QString hostile = QStringLiteral("<script>alert(1)</script> & \"%1 %3\" <b>bold</b>");
    const ComparisonReport report({QStringLiteral("<img src=x>"), hostile, 5}, {QString(), hostile, 5}, comparison,
        firstDate, QStringLiteral("1.0"));
    const QString html = report.html();
    QVERIFY(!html.contains(QStringLiteral("<script>")));
    QVERIFY(!html.contains(QStringLiteral("<img")));
    QVERIFY(!html.contains(QStringLiteral("<b>")));
    // The "%1 %3" must come through as written, so the texts are never used as placeholders on
    // their way into the page.
    QVERIFY(html.contains(QStringLiteral("&lt;script&gt;alert(1)&lt;/script&gt; &amp; &quot;%1 %3&quot;")));
    QVERIFY(html.contains(QStringLiteral("Sample \u201C&lt;img src=x&gt;\u201D")));
}

void ComparisonReportTest::sameTextsGiveTheSameReportButTheDate()
{
    // The same pair is compared twice, and the two reports are given different moments.
    const Comparison once = compare(m_anna1, m_anna2);
    const Comparison again = compare(m_anna1, m_anna2);
    const ComparisonReport first({QString(), m_anna1, once.first.characters.wordCount},
        {QString(), m_anna2, once.second.characters.wordCount}, once, firstDate, QStringLiteral("1.0"));
    const ComparisonReport second({QString(), m_anna1, again.first.characters.wordCount},
        {QString(), m_anna2, again.second.characters.wordCount}, again, secondDate, QStringLiteral("1.0"));

    QVERIFY(first.madeLine() != second.madeLine());
    QString firstHtml = first.html();
    QString secondHtml = second.html();
    QVERIFY(firstHtml != secondHtml);
    // Each made line is replaced in its escaped form, because that is how it stands in the HTML.
    // After that the pages must be identical, so nothing else in them depends on the clock or on
    // the run.
    firstHtml.replace(first.madeLine().toHtmlEscaped(), QStringLiteral("DATE"));
    secondHtml.replace(second.madeLine().toHtmlEscaped(), QStringLiteral("DATE"));
    QCOMPARE(firstHtml, secondHtml);

    // The PDF of one report, written twice, differs at most in the time it was written.
    QTemporaryDir folder;
    const QString a = folder.filePath(QStringLiteral("a.pdf"));
    const QString b = folder.filePath(QStringLiteral("b.pdf"));
    QCOMPARE(ReportWriter::writePdf(first, a), std::nullopt);
    QCOMPARE(ReportWriter::writePdf(first, b), std::nullopt);
    // Matches the PDF's CreationDate entry: D: and digits, then optionally Z or an offset such as
    // +01'00' with or without its closing apostrophe. It is static, so it is compiled once.
    static const QRegularExpression written(QStringLiteral("/CreationDate \\(D:[0-9]+(Z|[+-][0-9]{2}'[0-9]{2}'?)?\\)"));
    // Latin-1 maps each byte to one character, so binary streams survive the comparison unchanged.
    QString aText = QString::fromLatin1(readFile(a));
    QString bText = QString::fromLatin1(readFile(b));
    // Checks that the date entry is there, so the replacement below is not vacuous.
    QVERIFY(aText.contains(written));
    aText.replace(written, QStringLiteral("DATE"));
    bText.replace(written, QStringLiteral("DATE"));
    QVERIFY(aText == bText);
}

// Only the last suffix counts, and it is compared without regard to case. report.PDF is a PDF,
// while report.pdf.htm is HTML.
void ComparisonReportTest::writesBothFormats()
{
    QCOMPARE(ReportWriter::formatOf(QStringLiteral("/x/report.pdf")), ReportWriter::Format::Pdf);
    QCOMPARE(ReportWriter::formatOf(QStringLiteral("/x/report.PDF")), ReportWriter::Format::Pdf);
    QCOMPARE(ReportWriter::formatOf(QStringLiteral("/x/report.html")), ReportWriter::Format::Html);
    QCOMPARE(ReportWriter::formatOf(QStringLiteral("/x/report.pdf.htm")), ReportWriter::Format::Html);

    const Comparison comparison = compare(m_anna1, m_anna2);
    const ComparisonReport report(
        {QString(), m_anna1, 1}, {QString(), m_anna2, 1}, comparison, firstDate, QStringLiteral("1.0"));
    QTemporaryDir folder;
    const QString html = folder.filePath(QStringLiteral("report.html"));
    const QString pdf = folder.filePath(QStringLiteral("report.pdf"));
    QCOMPARE(ReportWriter::write(report, html, ReportWriter::Format::Html), std::nullopt);
    QCOMPARE(ReportWriter::write(report, pdf, ReportWriter::Format::Pdf), std::nullopt);

    // The HTML file must hold exactly the UTF-8 bytes of html().
    QCOMPARE(QString::fromUtf8(readFile(html)), report.html());
    const QByteArray pdfBytes = readFile(pdf);
    QVERIFY(pdfBytes.startsWith("%PDF-"));
    // trimmed allows line breaks after the final %%EOF marker.
    QVERIFY(pdfBytes.trimmed().endsWith("%%EOF"));
    QVERIFY(pdfBytes.contains("/Type /Page"));
}

void ComparisonReportTest::aFailedWriteNamesTheFileAndKeepsTheOldOne()
{
    Comparison comparison;
    const ComparisonReport report({QString(), QStringLiteral("a b"), 2}, {QString(), QStringLiteral("c d"), 2},
        comparison, firstDate, QStringLiteral("1.0"));
    QTemporaryDir folder;

    // For both formats, a missing folder must give an error that names the path with native
    // separators, which are backslashes on Windows.
    for (const ReportWriter::Format format : {ReportWriter::Format::Html, ReportWriter::Format::Pdf}) {
        const QString missingFolder = folder.filePath(QStringLiteral("no such folder/report.out"));
        const auto error = ReportWriter::write(report, missingFolder, format);
        QVERIFY(error.has_value());
        QVERIFY2(error->contains(QDir::toNativeSeparators(missingFolder)), qPrintable(*error));
    }

    // A folder where the file should go: nothing is replaced, and the error names the path.
    const QString taken = folder.filePath(QStringLiteral("taken.html"));
    QVERIFY(QDir().mkpath(taken));
    const auto error = ReportWriter::writeHtml(report, taken);
    QVERIFY(error.has_value());
    QVERIFY(error->contains(QDir::toNativeSeparators(taken)));
    // The folder still exists, so a failed write leaves what stood at the path in place.
    QVERIFY(QFileInfo(taken).isDir());
}

// percentageMeaning must appear word for word in the report, the help page and the README, and
// none of them may contain the phrase checked below. The HTML pages are turned into plain text and
// every text's whitespace is simplified, so that markup and line wrapping do not break the match.
void ComparisonReportTest::percentageIsWordedAlikeEverywhere()
{
    // The report, the help page and the README tell the user the same about the percentage.
    const Comparison comparison = compare(m_anna1, m_ben);
    const ComparisonReport report({QString(), m_anna1, 0}, {QString(), m_ben, 0}, comparison, firstDate, {});
    const auto readable
        = [](const QString& html) { return QTextDocumentFragment::fromHtml(html).toPlainText().simplified(); };
    const QString meaning = ComparisonReport::percentageMeaning();
    const QList<std::pair<QString, QString>> places{{QStringLiteral("report"), readable(report.html())},
        {QStringLiteral("help page"), readable(readSource(QStringLiteral("data/help.htm")))},
        {QStringLiteral("README"), readSource(QStringLiteral("README.md")).simplified()}};
    for (const auto& [place, text] : places) {
        QVERIFY2(text.contains(meaning), qPrintable(place));
        QVERIFY2(!text.contains(QStringLiteral("estimate of the probability")), qPrintable(place));
    }
}

// Creates the Qt application object and runs each private slot in order. The .moc include is
// needed because the Q_OBJECT class is defined in this file.
QTEST_MAIN(ComparisonReportTest)
#include "ComparisonReport_test.moc"
