#pragma once

#include "analysis/estimate/SameWriterEstimate.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>
#include <string>
#include <vector>

namespace quendry {

struct Comparison;

// One text of a compared pair, as it was when the comparison started.
struct ReportedText {
    QString sampleName;       // the sample the pane holds unchanged, or empty
    QString text;             // the pane's text
    int wordCount = 0;        // the words the comparison counted in it
    QByteArray compared = {}; // the text exactly as the engine compared it (Windows-1252, CR LF)
    QString fileName = {};    // the file opened into the pane, while the pane holds it unchanged; or empty
};

// A comparison made in pieces (as a ranking in pieces makes it): the percentage shown, the pairs'
// median rounded up, and the sentence that says what the pieces found (piecesSummary).
struct ReportedPieces {
    int percent = 0;
    QString summary;
};

// What a saved report says about one completed comparison: when and by which version it was
// made, the two texts, the percentage, the rules that moved it (worded as quendry-cli compare
// --explain words them) and what the percentage means. Everything but the date depends only on
// the texts, so the same texts give the same report.
class ComparisonReport {
public:
    struct Reason {
        QString points; // "+15", "-37.5"
        QString text;
    };

    // With the same-writer estimate beside the percentage when there is one, and the SHA-256 of
    // the dictionary the comparison read, so that anyone can check afterwards exactly what was
    // compared with what. In pieces, `comparison` is the median pair's, whose reasons are given.
    ComparisonReport(const ReportedText& first, const ReportedText& second, const Comparison& comparison,
        const QDateTime& made, const QString& version, std::optional<SameWriterEstimate> estimate = std::nullopt,
        QString dictionarySha256 = {}, std::optional<ReportedPieces> pieces = std::nullopt);

    // The SHA-256 of bytes, in lower-case hexadecimal.
    static QString sha256(const QByteArray& bytes);

    // The name a text goes by in the report: its sample's name, else the file it was opened from,
    // else its first words.
    static QString label(const ReportedText& text);
    // What the percentage is and is not, in the words the help page and the README use too.
    static QString percentageMeaning();
    // Characters as a reader counts them (a character outside the Basic Multilingual Plane counts once).
    static qsizetype characterCount(const QString& text);
    // The date line, the one part of the report that differs between two reports of the same texts.
    QString madeLine() const;

    int percent() const { return m_percent; }
    const QList<Reason>& reasons() const { return m_reasons; }

    // A whole HTML document in UTF-8 that QTextDocument renders too (for the PDF).
    QString html() const;

    const std::optional<SameWriterEstimate>& estimate() const { return m_estimate; }

private:
    ReportedText m_texts[2];
    int m_percent = 0;
    QString m_piecesSummary;
    std::optional<SameWriterEstimate> m_estimate;
    QString m_dictionarySha256;
    std::vector<std::string> m_warnings;
    QList<Reason> m_reasons;
    QDateTime m_made;
    QString m_version;
};

} // namespace quendry
