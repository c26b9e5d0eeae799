/*
 * Runs a labelled evaluation of the percentage and the same-writer estimate over problems read
 * either from a folder of problems with a truth.txt or from a CSV file of pairs. evaluate checks
 * the output files before any text is read, prepares texts that several problems share once
 * through PreparedTexts, and scores each distinct set of texts once, in parallel. It then copies
 * each result to every problem that compares the same texts. The percentages and estimates feed
 * the Metrics evaluation, the optional scores CSV and the SVG curves, and the printed table that
 * sets the two scores side by side.
 */
#include "analysis/estimate/SameWriterEstimate.h"
#include "cli/Calibration.h"
#include "cli/CommandLine.h"
#include "cli/ManyTexts.h"
#include "cli/Metrics.h"
#include "cli/TextFiles.h"
#include "files/SafeFile.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <numeric>
#include <ostream>
#include <set>
#include <tuple>

namespace quendry::cli {
namespace {

namespace fs = std::filesystem;

// One labelled problem: the questioned text's path and the paths of the known texts it is compared
// with. sameAuthor is the label, and name identifies the problem in the output.
struct Problem {
    std::string name;
    bool sameAuthor = false;
    std::string unknownPath;
    std::vector<std::string> knownPaths;
};

// The lines of a file without line ends and without a byte-order mark in front.
std::vector<std::string> lines(const std::string& bytes)
{
    std::vector<std::string> result;
    // The three-byte UTF-8 byte-order mark is skipped only at the very start of the bytes.
    std::size_t start = bytes.starts_with("\xEF\xBB\xBF") ? 3 : 0;
    // A final line end adds no empty line: "a\nb\n" gives {"a","b"}, while "a\n\nb" gives
    // {"a","","b"}.
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        if (end == std::string::npos)
            end = bytes.size();
        std::string line = bytes.substr(start, end - start);
        // Lines ending in CRLF lose the '\r', so files with either kind of line end read alike.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        result.push_back(std::move(line));
        start = end + 1;
    }
    return result;
}

// Splits on spaces and tabs only, and runs of them give no empty words: " a\t b " gives {"a","b"}.
std::vector<std::string> words(const std::string& line)
{
    std::vector<std::string> result;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
            ++i;
        const std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t')
            ++i;
        if (i > start)
            result.push_back(line.substr(start, i - start));
    }
    return result;
}

std::optional<bool> parseLabel(std::string label)
{
    // Case is folded first, so "Y", "Yes" and "TRUE" all read as true. The cast to unsigned char
    // keeps tolower defined for bytes above 127.
    std::transform(
        label.begin(), label.end(), label.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (label == "y" || label == "1" || label == "yes" || label == "true")
        return true;
    if (label == "n" || label == "0" || label == "no" || label == "false")
        return false;
    return std::nullopt;
}

// truth.txt holds one "name label" line per problem, and each name must match a subfolder holding
// unknown.txt and one or more known*.txt.
std::vector<Problem> panProblems(const fs::path& folder)
{
    std::error_code error;
    if (!fs::is_directory(folder, error))
        throw CannotRead("cannot read " + folder.string() + ": it is not a folder");
    const fs::path truthPath = folder / "truth.txt";
    const std::vector<std::string> truth = lines(readFileBytes(truthPath, maxListFileBytes));

    std::map<std::string, bool> labels;
    for (std::size_t i = 0; i < truth.size(); ++i) {
        const std::vector<std::string> fields = words(truth[i]);
        if (fields.empty())
            continue;
        const std::string where = truthPath.string() + " line " + std::to_string(i + 1) + ": ";
        // A line needs exactly two fields, and the label must be one character. So truth.txt
        // accepts only Y, N, y, n, 1 and 0, even though parseLabel also takes "yes".
        const auto label = fields.size() == 2 ? parseLabel(fields[1]) : std::nullopt;
        if (!label || fields[1].size() != 1)
            throw CannotRead(where + "expected a problem and Y or N, found \"" + truth[i] + "\"");
        // emplace fails on a name already present, so a problem listed twice is refused rather
        // than silently relabelled.
        if (!labels.emplace(fields[0], *label).second)
            throw CannotRead(where + "problem " + fields[0] + " is listed twice");
    }
    if (labels.empty())
        throw CannotRead(truthPath.string() + " lists no problems");

    // Every subfolder must have a truth line, and every truth line needs a subfolder, so the two
    // sets must match exactly.
    std::set<std::string> folders;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error))
        if (entry.is_directory())
            folders.insert(entry.path().filename().string());
    // A folder that cannot be listed leaves the iterator empty and sets error, so the failure is
    // reported after the loop.
    if (error)
        throw CannotRead("cannot read " + folder.string() + ": " + error.message());
    for (const std::string& name : folders)
        if (!labels.contains(name))
            throw CannotRead("problem folder " + (folder / name).string() + " has no line in " + truthPath.string());

    std::vector<Problem> problems;
    // labels is a std::map, so problems come out in name order.
    for (const auto& [name, sameAuthor] : labels) {
        const fs::path problemFolder = folder / name;
        if (!folders.contains(name))
            throw CannotRead(
                truthPath.string() + " lists " + name + ", but there is no folder " + problemFolder.string());
        Problem problem{name, sameAuthor, (problemFolder / "unknown.txt").string(), {}};
        for (const fs::directory_entry& entry : fs::directory_iterator(problemFolder, error)) {
            const std::string file = entry.path().filename().string();
            if (file.starts_with("known") && file.ends_with(".txt"))
                problem.knownPaths.push_back(entry.path().string());
        }
        // Sorted as strings, so "known10.txt" comes before "known2.txt". This order also fixes the
        // order in which the known texts are joined for the estimate.
        std::sort(problem.knownPaths.begin(), problem.knownPaths.end());
        if (problem.knownPaths.empty())
            throw CannotRead("problem folder " + problemFolder.string() + " holds no known*.txt");
        problems.push_back(std::move(problem));
    }
    return problems;
}

// CSV fields of one record, quotes undone; nothing when the quoting is broken.
std::optional<std::vector<std::string>> csvFields(const std::string& line)
{
    // Starts with one empty field, so an empty line gives one empty field and each comma opens a
    // new one. Example: a,"b""c",d gives {a, b"c, d}, while "ab"x gives nothing.
    std::vector<std::string> fields(1);
    bool quoted = false;
    bool wasQuoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            // Inside quotes, a doubled quote stands for one quote character.
            if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
                fields.back() += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                fields.back() += c;
            }
        } else if (c == '"') {
            // A quote may only open a field. One after other characters, or after a closed quoted
            // part, makes the record broken.
            if (!fields.back().empty() || wasQuoted)
                return std::nullopt;
            quoted = wasQuoted = true;
        } else if (c == ',') {
            fields.emplace_back();
            wasQuoted = false;
        } else {
            // Characters between a closing quote and the next comma also make the record broken.
            if (wasQuoted)
                return std::nullopt;
            fields.back() += c;
        }
    }
    if (quoted)
        return std::nullopt;
    return fields;
}

// The first non-blank row is the header, which maps column names to their positions. Each later
// row is one pair, the first text questioned and the second known.
std::vector<Problem> pairProblems(const std::string& csvPath)
{
    const std::vector<std::string> rows = lines(readFileBytes(csvPath, maxListFileBytes));
    // Relative file names in the CSV are taken from the CSV's own folder.
    const fs::path base = fs::path(csvPath).parent_path();
    std::map<std::string, std::size_t> columns;
    std::vector<Problem> problems;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].find_first_not_of(" \t") == std::string::npos)
            continue;
        const std::string where = csvPath + " line " + std::to_string(i + 1) + ": ";
        const auto fields = csvFields(rows[i]);
        if (!fields)
            throw CannotRead(where + "broken quotes");
        if (columns.empty()) {
            // When a header name repeats, emplace keeps its first position.
            for (std::size_t c = 0; c < fields->size(); ++c)
                columns.emplace((*fields)[c], c);
            for (const char* wanted : {"first", "second", "label"})
                if (!columns.contains(wanted))
                    throw CannotRead(where + "the header must name the columns first, second and label");
            continue;
        }
        // Each row must have as many fields as columns holds, so extra columns beyond the three
        // are allowed but must be filled in every row.
        if (fields->size() != columns.size())
            throw CannotRead(where + "expected " + std::to_string(columns.size()) + " fields, found "
                + std::to_string(fields->size()));
        const std::string& labelText = (*fields)[columns["label"]];
        const auto label = parseLabel(labelText);
        if (!label)
            throw CannotRead(where + "the label must be Y or N, found \"" + labelText + "\"");
        // Absolute names, and any name in a CSV given without a folder, stay as written. Otherwise
        // the name is joined to the folder, so "data/pairs.csv" naming "a.txt" reads "data/a.txt".
        auto resolve = [&](const std::string& name) {
            const fs::path path(name);
            return path.is_absolute() || base.empty() ? name : (base / path).string();
        };
        const std::string first = (*fields)[columns["first"]];
        const std::string second = (*fields)[columns["second"]];
        if (first.empty() || second.empty())
            throw CannotRead(where + "a file name is empty");
        // Texts are read through readTextFile with the one input stream, so "-" would read
        // standard input.
        if (first == "-" || second == "-")
            throw CannotRead(where + "- (standard input) cannot be named in a pairs file; name the file");
        // The first text is the questioned one, as the unknown text of a PAN problem.
        problems.push_back({first + " vs " + second, *label, resolve(first), {resolve(second)}});
    }
    // columns is set by the header, so an empty columns means no non-blank row was found.
    if (columns.empty())
        throw CannotRead(csvPath + " is empty");
    if (problems.empty())
        throw CannotRead(csvPath + " lists no pairs");
    return problems;
}

std::string fixed(double value, int digits)
{
    char buffer[32];
    // For example, fixed(0.12345, 3) gives "0.123".
    std::snprintf(buffer, sizeof buffer, "%.*f", digits, value);
    return buffer;
}

void writeFile(const std::string& path, const std::string& content)
{
    // A failed write ends the command through the same exception as a failed read, carrying the
    // writer's message.
    if (auto error = writeFileSafely(path, content))
        throw CannotRead(*error);
}

std::string cell(const std::string& text, std::size_t width)
{
    // Pads the text to width. A text already at or over the width still gets one space, so columns
    // never run together.
    return text + std::string(text.size() < width ? width - text.size() : 1, ' ');
}

// The percentage (read as a probability, percent / 100) and the estimate side by side: how well
// each separates the labels, how near its numbers are to the share of problems by one writer, and
// that share band by band.
void writeComparisonOfScores(std::ostream& out, const std::vector<ScoreSeries>& series)
{
    // One evaluation per series, shown as one column each in the order of series.
    std::vector<ProbabilityEvaluation> evaluations;
    for (const ScoreSeries& one : series)
        evaluations.push_back(evaluateProbabilities(one.scores));
    const auto row = [&](const std::string& name, const auto& value) {
        std::string line = cell(name, 21);
        for (const ProbabilityEvaluation& evaluation : evaluations)
            line += cell(value(evaluation), 22);
        // Trailing padding is cut from every printed line.
        out << line.substr(0, line.find_last_not_of(' ') + 1) << '\n';
    };
    std::string header = '\n' + cell("", 21);
    for (const ScoreSeries& one : series)
        header += cell(one.name, 22);
    out << header.substr(0, header.find_last_not_of(' ') + 1) << '\n';
    // The count of problems the series gave a number for; refused or missing scores are
    // unanswered.
    row("Answered:", [](const ProbabilityEvaluation& e) { return std::to_string(e.problems - e.unanswered); });
    row("AUC:",
        [](const ProbabilityEvaluation& e) { return e.auc ? fixed(*e.auc, 3) : std::string("undefined (one class)"); });
    row("c@1:", [](const ProbabilityEvaluation& e) { return fixed(e.cAt1, 3); });
    row("Brier score:", [](const ProbabilityEvaluation& e) { return fixed(e.brier, 3); });
    row("Calibration error:", [](const ProbabilityEvaluation& e) { return fixed(e.calibrationError, 3); });
    out << "\nReliability: of the answered problems in each band, how many were by one writer\n";
    // Ten bands of ten points each; band 3 is labelled "30-40%:".
    for (std::size_t band = 0; band < 10; ++band) {
        const int low = static_cast<int>(band) * 10;
        row(std::to_string(low) + "-" + std::to_string(low + 10) + "%:", [band](const ProbabilityEvaluation& e) {
            const ReliabilityRow& r = e.reliability[band];
            if (r.problems == 0)
                return std::string("-");
            return std::to_string(r.sameAuthor) + " of " + std::to_string(r.problems) + " ("
                + formatPercent(std::round(100.0 * r.sameAuthor / r.problems)) + "%)";
        });
    }
}

// Refuses, before any text is read, to write the scores or the curve over a file the evaluation
// reads, over each other, or where no file can be written.
void checkOutputs(const EvaluateOptions& options, const std::vector<Problem>& problems)
{
    // Only the output options given are checked; with none, nothing is checked.
    std::vector<std::pair<const char*, std::string>> outputs;
    if (options.scoresFile)
        outputs.emplace_back("--scores", *options.scoresFile);
    if (options.rocFile)
        outputs.emplace_back("--roc", *options.rocFile);
    if (options.reliabilityFile)
        outputs.emplace_back("--reliability", *options.reliabilityFile);
    if (outputs.empty())
        return;
    // The inputs are the list file (the pairs file, or the folder's truth.txt) and every text path
    // of every problem.
    std::set<std::string> inputs;
    if (options.pairsFile)
        inputs.insert(*options.pairsFile);
    else
        inputs.insert((*options.panFolder / "truth.txt").string());
    for (const Problem& problem : problems) {
        inputs.insert(problem.unknownPath);
        inputs.insert(problem.knownPaths.begin(), problem.knownPaths.end());
    }
    auto same = [](const fs::path& a, const fs::path& b) {
        std::error_code error;
        // equivalent catches two spellings of one existing file. With the error_code overload it
        // returns false when either path is missing.
        return a == b || fs::equivalent(a, b, error);
    };
    for (const auto& [option, file] : outputs) {
        if (auto why = whyNotWritable(file))
            throw CannotRead(*why);
        // A file that does not exist yet cannot already be one of the inputs.
        if (!fs::exists(file))
            continue;
        for (const std::string& input : inputs)
            if (same(file, input))
                throw CannotRead(std::string(option) + " names " + file
                    + ", which the evaluation reads; it is not written over. Name another file.");
    }
    // Every pair of outputs is compared, so --scores and --roc naming the same file is refused
    // before anything is written.
    for (std::size_t a = 0; a < outputs.size(); ++a)
        for (std::size_t b = a + 1; b < outputs.size(); ++b)
            if (same(outputs[a].second, outputs[b].second))
                throw CannotRead(std::string(outputs[a].first) + " and " + outputs[b].first + " name the same file, "
                    + outputs[a].second + "; name different files");
}

// A text that several problems share is read and prepared once; one that a single problem uses is
// prepared when that problem is scored, so that a large corpus is not held in memory at once.
class PreparedTexts {
public:
    // Counts each appearance of a path across all problems, as questioned or known text. A path
    // seen more than once is prepared up front, and the rest are prepared on demand.
    PreparedTexts(const std::vector<Problem>& problems, const TextScorer& scorer, int threads, std::istream& in)
        : m_scorer(scorer)
        , m_in(in)
    {
        std::map<std::string, int> uses;
        for (const Problem& problem : problems) {
            ++uses[problem.unknownPath];
            for (const std::string& known : problem.knownPaths)
                ++uses[known];
        }
        std::vector<std::string> shared;
        for (const auto& [path, count] : uses)
            if (count > 1)
                shared.push_back(path);
        std::vector<std::shared_ptr<const PreparedText>> prepared(shared.size());
        // Each thread fills only its own slot of prepared, so no lock is needed. The map is filled
        // afterwards on this thread.
        parallelFor(shared.size(), threads, [&](std::size_t i) { prepared[i] = prepare(shared[i]); });
        for (std::size_t i = 0; i < shared.size(); ++i)
            m_shared.emplace(std::move(shared[i]), std::move(prepared[i]));
    }

    // m_shared is not changed after construction, so concurrent get calls from the scoring threads
    // only read it.
    std::shared_ptr<const PreparedText> get(const std::string& path) const
    {
        if (const auto found = m_shared.find(path); found != m_shared.end())
            return found->second;
        // A text used once is read and prepared anew on each call and is dropped when the caller
        // lets go of it.
        return prepare(path);
    }

private:
    std::shared_ptr<const PreparedText> prepare(const std::string& path) const
    {
        return std::make_shared<const PreparedText>(m_scorer.prepare(readTextFile(path, m_in)));
    }

    const TextScorer& m_scorer;
    std::istream& m_in;
    std::map<std::string, std::shared_ptr<const PreparedText>> m_shared;
};

} // namespace

int evaluate(const EvaluateOptions& options, const Analyzer& analyzer, const Dictionary& dictionary, Streams streams)
{
    const std::vector<Problem> problems
        = options.panFolder ? panProblems(*options.panFolder) : pairProblems(*options.pairsFile);
    // Runs before any text is read, so a bad output name fails before the scoring work starts.
    checkOutputs(options, problems);
    const TextScorer scorer(analyzer, dictionary, options.pieceWords);
    const PreparedTexts texts(problems, scorer, options.threads, streams.in);

    // Problems that compare the same texts have the same outcome: each distinct one is scored once
    // (a pairs file of a million rows over a few hundred texts repeats most of its pairs).
    std::vector<std::size_t> order(problems.size());
    // Sorting indices by (questioned path, known paths) puts problems with the same texts next to
    // each other. The first of each run is scored, and scoredAs points every problem at it.
    // Example: 0 a/b, 1 c/d, 2 a/b give distinct {0,1} and scoredAs {0,1,0}. The label is not part
    // of the key.
    std::iota(order.begin(), order.end(), std::size_t{0});
    auto textsOf = [&](std::size_t i) { return std::tie(problems[i].unknownPath, problems[i].knownPaths); };
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return textsOf(a) < textsOf(b); });
    std::vector<std::size_t> distinct;
    std::vector<std::size_t> scoredAs(problems.size());
    for (std::size_t k = 0; k < order.size(); ++k) {
        if (k == 0 || textsOf(order[k]) != textsOf(order[k - 1]))
            distinct.push_back(order[k]);
        scoredAs[order[k]] = distinct.back();
    }

    std::vector<ScoredProblem> scored(problems.size());
    std::vector<std::string> refusals(problems.size());
    std::vector<std::optional<double>> estimates(problems.size());
    // Each task writes only the slot of its own representative index, so the shared vectors need
    // no lock.
    parallelFor(distinct.size(), options.threads, [&](std::size_t d) {
        const std::size_t i = distinct[d];
        const Problem& problem = problems[i];
        const std::shared_ptr<const PreparedText> unknown = texts.get(problem.unknownPath);
        std::vector<double> percents;
        for (const std::string& knownPath : problem.knownPaths) {
            // Each known text is scored separately and refused comparisons are dropped, so
            // percents 60 and 80 average to 70. When every comparison is refused, percent stays
            // empty and refusals holds the last message.
            const TextScore score = scorer.score(*unknown, *texts.get(knownPath));
            if (score.refusal)
                refusals[i] = score.refusal->message();
            else
                percents.push_back(score.percent);
        }
        if (!percents.empty())
            scored[i].percent
                = std::accumulate(percents.begin(), percents.end(), 0.0) / static_cast<double>(percents.size());
        // The same-writer estimate compares the known texts as one, in name order, an empty line
        // between them.
        std::string knownTexts;
        // The texts are read from their files again rather than taken from the prepared texts, and
        // joined with a blank CRLF line.
        for (const std::string& knownPath : problem.knownPaths)
            knownTexts += (knownTexts.empty() ? "" : "\r\n\r\n") + readTextFile(knownPath, streams.in);
        const SameWriterEstimate estimate
            = estimateSameWriter(analyzer, readTextFile(problem.unknownPath, streams.in), knownTexts, dictionary);
        // Any other state leaves the estimate empty, which counts as unanswered in the estimate's
        // series.
        if (estimate.state == EstimateState::Estimate)
            estimates[i] = estimate.probability;
    });
    // Copies each representative's results to the problems that share its texts. The
    // representative's own refusal is already in place, so only the others copy it. Name and label
    // always come from the problem itself.
    for (std::size_t i = 0; i < problems.size(); ++i) {
        scored[i].percent = scored[scoredAs[i]].percent;
        estimates[i] = estimates[scoredAs[i]];
        if (scoredAs[i] != i)
            refusals[i] = refusals[scoredAs[i]];
        scored[i].name = problems[i].name;
        scored[i].sameAuthor = problems[i].sameAuthor;
    }

    const Evaluation result = evaluate(scored);
    if (options.scoresFile) {
        // score is percent / 100, or 0.5 for a refusal as the metrics count it, so 73.5 prints as
        // 0.7350. The refusal text appears only when there is no percent.
        std::string csv = "problem,label,percent,score,refusal,estimate\n";
        for (std::size_t i = 0; i < scored.size(); ++i) {
            const ScoredProblem& problem = scored[i];
            csv += csvField(problem.name) + ',' + (problem.sameAuthor ? "Y" : "N") + ','
                + (problem.percent ? formatPercent(*problem.percent) : std::string()) + ','
                + fixed(problem.percent ? *problem.percent / 100.0 : 0.5, 4) + ','
                + (problem.percent ? std::string() : csvField(refusals[i])) + ','
                + (estimates[i] ? fixed(*estimates[i], 4) : std::string()) + '\n';
        }
        writeFile(*options.scoresFile, csv);
    }
    // The order of series fixes the column order of the table and the curves: the percentage
    // first, the estimate second.
    std::vector<ScoreSeries> series{{"Percentage", {}}, {std::string(sameWriterEstimateName), {}}};
    for (std::size_t i = 0; i < scored.size(); ++i) {
        series[0].scores.push_back(
            {scored[i].sameAuthor, scored[i].percent ? std::optional(*scored[i].percent / 100.0) : std::nullopt});
        series[1].scores.push_back({scored[i].sameAuthor, estimates[i]});
    }
    if (options.rocFile)
        writeFile(*options.rocFile, rocCurvesSvg(series));
    if (options.reliabilityFile)
        writeFile(*options.reliabilityFile, reliabilitySvg(series));

    // The summary counts a refusal as a score of 0.5 and as unanswered at the threshold of 50, as
    // Metrics does.
    streams.out << "Problems:        " << result.problems << '\n'
                << "Refusals:        " << result.refusals << '\n'
                << "AUC:             " << (result.auc ? fixed(*result.auc, 3) : "undefined (only one class)") << '\n'
                << "c@1:             " << fixed(result.cAt1, 3) << '\n'
                << "Accuracy at 50:  " << fixed(result.accuracy, 3) << '\n'
                << "Best threshold:  " << formatPercent(result.bestThreshold) << " (accuracy "
                << fixed(result.bestAccuracy, 3) << ")\n";
    writeComparisonOfScores(streams.out, series);
    return Success;
}

} // namespace quendry::cli
