/*
 * Ranks candidate texts against one questioned text. Candidates come either from a sample folder
 * or from named files, and the questioned text is read, prepared and sketched once and then shared
 * read-only. Each candidate is read, scored and given a same-writer estimate in parallel, and each
 * worker writes only its own Candidate. Unreadable candidates are reported on the error stream and
 * dropped; the rest are stably sorted by rankedBefore, cut to the top count and written as text,
 * CSV or JSON lines. The result is Refused for a refused questioned text, ReadError if any
 * candidate could not be read, otherwise Success.
 */
#include "analysis/estimate/SameWriterEstimate.h"
#include "cli/CommandLine.h"
#include "cli/ManyTexts.h"
#include "cli/ScoreJson.h"
#include "cli/TextFiles.h"
#include "files/Ranking.h"

#include <algorithm>
#include <ostream>

namespace quendry::cli {
namespace {

// One row of the ranking, filled in place by the parallel loop, so each field is written by a
// single worker.
struct Candidate {
    NamedFile file;
    bool fromSampleFolder = false;
    std::optional<std::string> unreadable;
    TextScore score;
    std::optional<double> estimate; // the same-writer estimate; nothing for "cannot tell"

    // The view that rankedBefore compares; it points at this candidate's score, so it is valid
    // only while the candidate is.
    RankedText ranked() const { return {file.name, &score, estimate, unreadable.has_value()}; }
};

std::string estimateText(const Candidate& candidate)
{
    return candidate.estimate ? "estimate " + formatProbability(*candidate.estimate) : std::string("cannot tell");
}

void writeText(std::ostream& out, const Candidate& candidate, bool inPieces)
{
    const TextScore& score = candidate.score;
    // A refused text gets a dash in the percent column and no estimate.
    if (score.refusal) {
        out << "     -  " << candidate.file.name << "  (refused: " << score.refusal->message() << ")\n";
        return;
    }
    std::string percent = formatPercent(score.percent) + "%";
    // Right-aligns the percent in a column six wide: "7.5%" (four characters) gets two leading
    // spaces, and a longer string is left as it is.
    percent.insert(0, percent.size() < 6 ? 6 - percent.size() : 0, ' ');
    std::string estimate = estimateText(candidate);
    // Pads the estimate to 13 characters so the names line up: "cannot tell" (11 characters) gets
    // two trailing spaces.
    estimate.resize(std::max<std::size_t>(estimate.size(), 13), ' ');
    out << percent << "  " << estimate << "  " << candidate.file.name;
    if (inPieces) {
        out << "  (pieces: lowest " << score.lowest << "%, highest " << score.highest << "%, " << score.pieces.size()
            << " pairs)";
    }
    out << '\n';
}

} // namespace

int rank(const RankOptions& options, const Analyzer& analyzer, const Dictionary& dictionary, Streams streams)
{
    const TextScorer scorer(analyzer, dictionary, options.pieceWords);
    std::vector<Candidate> candidates;
    if (options.sampleFolder) {
        std::vector<std::filesystem::path> leftOut;
        for (NamedFile& file : sampleFolderFiles(*options.sampleFolder, leftOut))
            candidates.push_back({std::move(file), true, {}, {}, {}});
        // Files that sampleFolderFiles left out are named but do not stop the ranking.
        for (const std::filesystem::path& path : leftOut)
            streams.err << path.string() << ": not a regular file (a folder, a FIFO or a device), so it is not ranked\n";
        // A folder with nothing to rank is an error, not an empty ranking.
        if (candidates.empty())
            throw CannotRead("the sample folder " + options.sampleFolder->string() + " holds no samples (*.tqd files)");
    } else {
        for (const std::string& name : options.files)
            candidates.push_back({{name, name}, false, {}, {}, {}});
    }

    const std::string questionedText = readTextFile(options.questioned, streams.in);
    const PreparedText questioned = scorer.prepare(questionedText);
    const SameWriterText questionedSketch = prepareSameWriterText(analyzer, questionedText, dictionary);
    // A refused questioned text ends the command before any candidate is read.
    if (questioned.refusal) {
        streams.err << options.questioned << ": " << textRefusalMessage(*questioned.refusal) << '\n';
        return Refused;
    }

    // Every index touches only candidates[i], so no lock is needed; the questioned text, its
    // sketch and the scorer are only read here.
    parallelFor(candidates.size(), options.threads, [&](std::size_t i) {
        Candidate& candidate = candidates[i];
        std::string text;
        try {
            text = candidate.fromSampleFolder ? readSampleFile(candidate.file.path)
                                              : readTextFile(candidate.file.path.string(), streams.in);
        } catch (const CannotRead& error) {
            // A read error is stored and ends only this candidate's work, so one bad file does not
            // stop the others.
            candidate.unreadable = error.what();
            return;
        }
        candidate.score = scorer.score(questioned, scorer.prepare(text));
        const SameWriterEstimate estimate
            = estimateSameWriter(analyzer, questionedSketch, prepareSameWriterText(analyzer, text, dictionary));
        // "Cannot tell" leaves the estimate empty, which prints as "cannot tell" in text and as
        // null in JSON.
        if (estimate.state == EstimateState::Estimate)
            candidate.estimate = estimate.probability;
    });

    // Errors are reported in the order the candidates were given, before sorting reorders them.
    int status = Success;
    for (const Candidate& candidate : candidates) {
        if (candidate.unreadable) {
            streams.err << "error: " << *candidate.unreadable << '\n';
            status = ReadError;
        }
    }
    // Unreadable candidates are dropped only after they have been reported.
    std::erase_if(candidates, [](const Candidate& candidate) { return candidate.unreadable.has_value(); });
    // A stable sort keeps the given order among texts that rankedBefore treats as equal.
    std::stable_sort(candidates.begin(), candidates.end(),
        [](const Candidate& a, const Candidate& b) { return rankedBefore(a.ranked(), b.ranked()); });
    // A top of zero or less keeps every candidate.
    if (options.top > 0 && candidates.size() > static_cast<std::size_t>(options.top))
        candidates.resize(static_cast<std::size_t>(options.top));

    const bool inPieces = options.pieceWords > 0;
    if (options.format == OutputFormat::Csv)
        streams.out << rankingCsvHeader(inPieces);
    // The place counts only texts that were not refused, so a refused text takes no place of its
    // own: JSON omits its rank, while CSV repeats the place of the row before it (after ranks 1
    // and 2, a refused text is written with 2).
    int place = 0;
    for (const Candidate& candidate : candidates) {
        if (!candidate.score.refusal)
            ++place;
        switch (options.format) {
        case OutputFormat::Text: writeText(streams.out, candidate, inPieces); break;
        case OutputFormat::Csv:
            streams.out << rankingCsvLine(place, candidate.file.name, candidate.score, inPieces, candidate.estimate);
            break;
        case OutputFormat::Json: {
            Json line;
            if (!candidate.score.refusal)
                line["rank"] = place;
            line["name"] = candidate.file.name;
            addScore(line, candidate.score, inPieces);
            line["sameWriterEstimate"] = candidate.estimate ? Json(*candidate.estimate) : Json(nullptr);
            streams.out << jsonLine(line) << '\n';
            break;
        }
        }
    }
    return status;
}

} // namespace quendry::cli
