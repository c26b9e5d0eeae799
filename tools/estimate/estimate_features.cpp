// Dumps what tools/fit_estimate.py fits the same-writer model from, computed by the engine itself.
//
//   quendry_estimate_features names
//       the feature names, one a line, in the model's order
//   quendry_estimate_features vocabulary [--count N] [--piece-words W] SET...
//       the N words that most of the distinct texts of the sets use (then the most used), with the mean and the
//       standard deviation of their relative frequency over the texts' pieces, as "word" lines of
//       the model file
//   quendry_estimate_features features --dictionary Dct.txt --words FILE [--piece-words W]
//                                      [--most-piece-pairs P] SET...
//       one CSV row of features for each problem of the sets, with the frequent words of FILE
//       (the model file's "word" lines)
//   quendry_estimate_features estimates --dictionary Dct.txt SET...
//       the estimate of the model built into this program for each problem, as CSV
//
// A set is a folder of problems in the PAN layout: a truth.txt of "PROBLEM Y|N" lines and a folder
// for each problem holding known*.txt and unknown.txt. Texts are read as quendry-cli reads them
// (UTF-8 or Windows-1252, byte-order mark and CR LF allowed). A problem with several known texts
// is compared as one known text: the known texts in name order, joined by an empty line. The rows
// also give the rules' percentage as `evaluate` computes it (whole texts, the mean over the known
// texts), for comparison.

#include "analysis/batch/TextPieces.h"
#include "analysis/estimate/EstimateFeatures.h"
#include "analysis/estimate/SameWriterEstimate.h"
#include "analysis/estimate/SameWriterModel.h"
#include "analysis/estimate/WritingSketch.h"
#include "analysis/run/Analyzer.h"
#include "cli/TextFiles.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace quendry;

struct Problem {
    std::string set;
    std::string name;
    bool sameWriter = false;
    std::vector<fs::path> known;
    fs::path unknown;
};

[[noreturn]] void fail(const std::string& message)
{
    throw std::runtime_error(message);
}

std::vector<Problem> readSet(const fs::path& folder)
{
    std::istringstream truth(cli::readFileBytes(folder / "truth.txt", cli::maxListFileBytes));
    std::vector<Problem> problems;
    std::string line;
    while (std::getline(truth, line)) {
        std::istringstream fields(line);
        std::string name;
        std::string label;
        if (!(fields >> name))
            continue;
        if (!(fields >> label) || (label != "Y" && label != "N"))
            fail((folder / "truth.txt").string() + ": expected \"PROBLEM Y|N\", found \"" + line + "\"");
        Problem problem{folder.filename().string(), name, label == "Y", {}, folder / name / "unknown.txt"};
        for (const fs::directory_entry& entry : fs::directory_iterator(folder / name)) {
            const std::string file = entry.path().filename().string();
            if (file.starts_with("known") && file.ends_with(".txt"))
                problem.known.push_back(entry.path());
        }
        std::sort(problem.known.begin(), problem.known.end());
        if (problem.known.empty())
            fail((folder / name).string() + " holds no known*.txt");
        problems.push_back(std::move(problem));
    }
    std::sort(problems.begin(), problems.end(), [](const Problem& a, const Problem& b) { return a.name < b.name; });
    return problems;
}

std::string readText(const fs::path& path)
{
    return cli::readTextFile(path.string(), std::cin);
}

struct Options {
    std::vector<std::string> sets;
    std::string dictionary;
    std::string words;
    int count = 150;
    int pieceWords = 1000;
    int mostPiecePairs = 25;
};

Options parseOptions(int argc, char** argv)
{
    Options options;
    for (int i = 2; i < argc; ++i) {
        const std::string argument = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc)
                fail(argument + " needs a value");
            return argv[++i];
        };
        if (argument == "--dictionary")
            options.dictionary = value();
        else if (argument == "--words")
            options.words = value();
        else if (argument == "--count")
            options.count = std::stoi(value());
        else if (argument == "--piece-words")
            options.pieceWords = std::stoi(value());
        else if (argument == "--most-piece-pairs")
            options.mostPiecePairs = std::stoi(value());
        else if (argument.starts_with("--"))
            fail("unknown option " + argument);
        else
            options.sets.push_back(argument);
    }
    if (options.sets.empty())
        fail("no set folder given");
    return options;
}

void printVocabulary(const Options& options)
{
    // Every distinct text once, in a fixed order.
    std::set<std::string> texts;
    for (const std::string& set : options.sets)
        for (const Problem& problem : readSet(set)) {
            texts.insert(readText(problem.unknown));
            for (const fs::path& known : problem.known)
                texts.insert(readText(known));
        }
    // Ranked by the number of texts that use the word, then by its uses: words that most texts use
    // say more about a writer's habits than the topic words a few texts use very often.
    std::map<std::string, std::pair<std::int64_t, std::int64_t>> totals; // texts, uses
    for (const std::string& text : texts) {
        std::set<std::string> seen;
        forEachFrequencyWord(text, [&](std::string_view word) {
            auto& [inTexts, uses] = totals[std::string(word)];
            ++uses;
            if (seen.emplace(word).second)
                ++inTexts;
        });
    }
    std::vector<std::pair<std::string, std::pair<std::int64_t, std::int64_t>>> ranked(totals.begin(), totals.end());
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    ranked.resize(std::min(ranked.size(), static_cast<std::size_t>(options.count)));

    std::vector<WordNorm> words;
    for (const auto& [word, total] : ranked)
        words.push_back({word, 0.0, 1.0});
    const FrequentWords frequent(words);
    std::vector<std::vector<double>> frequencies(words.size());
    for (const std::string& text : texts)
        for (const std::string_view piece : cutIntoPieces(text, options.pieceWords)) {
            std::vector<std::int64_t> counts(words.size(), 0);
            std::int64_t all = 0;
            forEachFrequencyWord(piece, [&](std::string_view word) {
                ++all;
                if (const int position = frequent.find(word); position >= 0)
                    ++counts[static_cast<std::size_t>(position)];
            });
            if (all == 0)
                continue;
            for (std::size_t i = 0; i < words.size(); ++i)
                frequencies[i].push_back(static_cast<double>(counts[i]) / static_cast<double>(all));
        }
    std::printf("# %zu distinct texts, %zu pieces of about %d words\n", texts.size(), frequencies[0].size(),
        options.pieceWords);
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::vector<double>& values = frequencies[i];
        double mean = 0.0;
        for (const double v : values)
            mean += v;
        mean /= static_cast<double>(values.size());
        double variance = 0.0;
        for (const double v : values)
            variance += (v - mean) * (v - mean);
        const double deviation = std::max(std::sqrt(variance / static_cast<double>(values.size())), 1e-6);
        std::printf("word %s %.9g %.9g\n", words[i].word.c_str(), mean, deviation);
    }
}

std::string joinKnown(const Problem& problem)
{
    std::string joined;
    for (const fs::path& known : problem.known) {
        if (!joined.empty())
            joined += "\r\n\r\n";
        joined += readText(known);
    }
    return joined;
}

void printFeatures(const Options& options)
{
    if (options.dictionary.empty() || options.words.empty())
        fail("features needs --dictionary and --words");
    const Analyzer analyzer;
    const Dictionary dictionary = Dictionary::fromFile(options.dictionary);
    const std::string wordFile = cli::readFileBytes(options.words, cli::maxListFileBytes);
    const FrequentWords frequent(parseWordNorms(splitLines(wordFile)));
    if (frequent.words().empty())
        fail(options.words + " holds no word lines");

    std::printf("set,problem,same_writer,known_texts,unknown_words,known_words,rules_percent,comparable");
    for (const std::string_view name : sameWriterFeatureNames())
        std::printf(",%.*s", static_cast<int>(name.size()), name.data());
    std::printf("\n");
    for (const std::string& set : options.sets)
        for (const Problem& problem : readSet(set)) {
            const std::string unknown = readText(problem.unknown);
            const std::string known = joinKnown(problem);
            // The rules' percentage as `evaluate` gives it.
            double percentSum = 0.0;
            int percentCount = 0;
            for (const fs::path& path : problem.known) {
                const ComparisonOutcome outcome = analyzer.compare(unknown, readText(path), dictionary);
                if (const auto* comparison = std::get_if<Comparison>(&outcome)) {
                    percentSum += comparison->percent;
                    ++percentCount;
                }
            }
            const SketchedText first = sketchText(analyzer, unknown, dictionary, frequent, options.pieceWords);
            const SketchedText second = sketchText(analyzer, known, dictionary, frequent, options.pieceWords);
            const auto features = sameWriterFeatures(analyzer, first, second, options.mostPiecePairs);
            std::printf("%s,%s,%d,%zu,%d,%d,", fs::path(set).filename().c_str(), problem.name.c_str(),
                problem.sameWriter ? 1 : 0, problem.known.size(), first.words, second.words);
            if (percentCount > 0)
                std::printf("%.6g", percentSum / percentCount);
            std::printf(",%d", features ? 1 : 0);
            for (std::size_t i = 0; i < sameWriterFeatureCount; ++i)
                if (features)
                    std::printf(",%.9g", features->values[i]);
                else
                    std::printf(",");
            std::printf("\n");
        }
}

void printEstimates(const Options& options)
{
    if (options.dictionary.empty())
        fail("estimates needs --dictionary");
    const Analyzer analyzer;
    const Dictionary dictionary = Dictionary::fromFile(options.dictionary);
    std::printf("set,problem,same_writer,state,probability,piece_pairs\n");
    for (const std::string& set : options.sets)
        for (const Problem& problem : readSet(set)) {
            const SameWriterEstimate estimate
                = estimateSameWriter(analyzer, readText(problem.unknown), joinKnown(problem), dictionary);
            std::printf(
                "%s,%s,%d,", fs::path(set).filename().c_str(), problem.name.c_str(), problem.sameWriter ? 1 : 0);
            if (estimate.probability)
                std::printf("estimate,%.9g,%d\n", *estimate.probability, estimate.piecePairs);
            else
                std::printf("cannot-tell,,\n");
        }
}

} // namespace

int main(int argc, char** argv)
{
    try {
        const std::string command = argc > 1 ? argv[1] : "";
        if (command == "names") {
            for (const std::string_view name : sameWriterFeatureNames())
                std::printf("%.*s\n", static_cast<int>(name.size()), name.data());
        } else if (command == "vocabulary") {
            printVocabulary(parseOptions(argc, argv));
        } else if (command == "features") {
            printFeatures(parseOptions(argc, argv));
        } else if (command == "estimates") {
            printEstimates(parseOptions(argc, argv));
        } else {
            std::fprintf(stderr, "usage: %s names | vocabulary|features|estimates [options] SET...\n", argv[0]);
            return 2;
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "error: %s\n", error.what());
        return 1;
    }
    return 0;
}
