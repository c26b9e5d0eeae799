#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace quendry {

// A model file that cannot be used; the message names the line and what is wrong with it.
class SameWriterModelError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One feature's place in the model: the feature is standardised with its mean and scale, then
// weighted.
struct FeatureWeight {
    std::string name;
    double mean = 0.0;
    double scale = 1.0;
    double weight = 0.0;
};

// A frequent word and its relative frequency over the training texts' pieces: the mean and the
// standard deviation that z-score it.
struct WordNorm {
    std::string word;
    double mean = 0.0;
    double deviation = 1.0;
};

// One band of the estimate (from lower to lower + 10 per cent, the last band including 100): how
// many training problems were given an estimate in it when they were left out of the fit, and how
// many of those were by one writer.
struct ReliabilityBand {
    int lowerPercent = 0;
    int problems = 0;
    int sameWriter = 0;
};

// Everything the same-writer estimate reads, as tools/fit_estimate.py fits it. The text format,
// one item a line, fields separated by blanks, '#' starting a comment line:
//
//     format 1
//     piece-words 1000           texts are compared in pieces of about this many words
//     most-piece-pairs 25        and at most this many piece pairs
//     cannot-tell-below 300      the shorter text's words below which the estimate says nothing
//     intercept -0.25
//     feature NAME MEAN SCALE WEIGHT     one line for each feature, in the engine's order
//     word WORD MEAN DEVIATION           the frequent words, most frequent first
//     band LOWER PROBLEMS SAME-WRITER    ten bands, LOWER 0, 10, ... 90
//
// The features must be exactly the ones the engine computes (sameWriterFeatureNames()), so that a
// model fitted to other features is refused rather than misread.
struct SameWriterModel {
    int pieceWords = 1000;
    int mostPiecePairs = 25;
    int cannotTellBelowWords = 0;
    double intercept = 0.0;
    std::vector<FeatureWeight> features;
    std::vector<WordNorm> words;
    std::array<ReliabilityBand, 10> bands{};

    // Reads a model; throws SameWriterModelError naming the first line that is wrong.
    static SameWriterModel parse(std::span<const std::string_view> lines);
    // The model built into the program.
    static SameWriterModel builtIn();
};

// Reads only the word lines of a model file (the rest is skipped): what the features need before
// any weight is fitted. Throws SameWriterModelError.
std::vector<WordNorm> parseWordNorms(std::span<const std::string_view> lines);

// Splits a text into its lines (LF or CR LF ends), as the model's parser takes them.
std::vector<std::string_view> splitLines(std::string_view text);

} // namespace quendry
