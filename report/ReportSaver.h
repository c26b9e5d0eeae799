#pragma once

#include "analysis/run/Comparison.h"
#include "desktop/panes/PaneSamples.h"
#include "report/ComparisonReport.h"

#include <QDateTime>
#include <QObject>

#include <filesystem>
#include <string>

#include <functional>
#include <optional>

class QWidget;

namespace quendry {

// "Save report...": keeps the comparison whose percentage the gauge shows, with its two texts as
// they were compared and the samples they came from, and writes it as a report on request.
class ReportSaver : public QObject {
    Q_OBJECT

public:
    using Clock = std::function<QDateTime()>;

    explicit ReportSaver(QObject* parent = nullptr);

    // Tests set the time the report is made.
    void setClock(Clock clock) { m_clock = std::move(clock); }

    // A completed comparison as the window hands it over.
    struct Finished {
        const Comparison* comparison = nullptr; // none: there is no result to report
        const SameWriterEstimate* estimate = nullptr;
        QString paneTexts[2];             // the panes' plain texts, upper first
        QString fileNames[2];             // the files the panes hold unchanged, or empty
        std::string comparedTexts[2];     // the texts exactly as the engine compared them
        std::filesystem::path dictionary; // the Dct.txt the comparison read
        int wordCounts[2] = {0, 0};       // the words of each whole text, as the engine counts them
        std::optional<ReportedPieces> pieces = std::nullopt; // compared in pieces; comparison is the median pair's
    };

    // The window's last completed comparison becomes the subject of the next report; without one
    // there is none. A pane is named after its sample only while it holds that sample's text
    // unchanged, as the history names it.
    void comparisonFinished(const Finished& finished, const PaneSamples& samples);
    void setSubject(const ReportedText& upper, const ReportedText& lower, const Comparison& comparison,
        std::optional<SameWriterEstimate> estimate = std::nullopt, QString dictionarySha256 = {},
        std::optional<ReportedPieces> pieces = std::nullopt);
    bool hasSubject() const { return m_subject.has_value(); }

    // The report of the subject as it would be saved now.
    std::optional<ComparisonReport> report() const;

    // Asks where to save the report and writes it there: a PDF when the name ends in ".pdf", an
    // HTML file when it ends in ".html" or ".htm"; any other name gets ".pdf" added. A failure is
    // shown to the user, naming the file.
    void save(QWidget* parent);

    static QString fileFilter();

private:
    struct Subject {
        ReportedText upper;
        ReportedText lower;
        Comparison comparison;
        std::optional<SameWriterEstimate> estimate;
        QString dictionarySha256;
        std::optional<ReportedPieces> pieces;
    };

    std::optional<Subject> m_subject;
    Clock m_clock;
};

} // namespace quendry
