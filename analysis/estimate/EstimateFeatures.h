#pragma once

#include "analysis/estimate/WritingSketch.h"

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quendry {

class Analyzer;
class Dictionary;

// What the same-writer estimate measures of two texts. Most features describe one pair of pieces
// and are averaged over the compared pairs: the rules' score of the pair; for each per-word rate
// the profile holds, the absolute difference and the absolute log ratio of the two pieces' rates;
// the overlap of their unknown words, capital words and symbol runs; a cosine distance of the
// z-scored frequent words; the cosines of their character 3- and 4-gram counts. The last three
// describe the whole texts: the log of the shorter text's words, the log of the longer's words
// over the shorter's, and the log of the number of piece pairs compared.
inline constexpr std::size_t sameWriterFeatureCount = 50;
using FeatureValues = std::array<double, sameWriterFeatureCount>;

// The features' names, in the order of FeatureValues and of the model file.
std::span<const std::string_view> sameWriterFeatureNames();
// What a feature measures, in words a user reads ("how often the texts use commas").
std::string sameWriterFeatureMeaning(std::size_t feature);

// A text cut into pieces of about the model's piece length (see cutIntoPieces), each piece
// sketched once, or only the pieces a comparison will read.
struct SketchedText {
    std::int32_t words = 0; // blank-separated words of the whole text
    std::vector<std::optional<WritingSketch>> pieces;
};

// Cuts and sketches a text.
SketchedText sketchText(const Analyzer& analyzer, std::string_view text, const Dictionary& dictionary,
    const FrequentWords& frequentWords, int pieceWords);
// Sketches a text already cut (`words` its blank-separated words); with `wanted`, only the pieces
// it marks (one flag a piece).
SketchedText sketchPieces(const Analyzer& analyzer, const std::vector<std::string_view>& pieces, std::int32_t words,
    const Dictionary& dictionary, const FrequentWords& frequentWords, const std::vector<bool>* wanted = nullptr);

// The features of two sketched texts, compared in at most `mostPiecePairs` piece pairs spread
// as piecePairs spreads them; every piece those pairs read must be sketched. Nothing when no pair
// can be compared (a text without pieces, or pieces the rules refuse).
struct TextPairFeatures {
    FeatureValues values{};
    int piecePairs = 0; // the pairs compared
};
std::optional<TextPairFeatures> sameWriterFeatures(
    const Analyzer& analyzer, const SketchedText& first, const SketchedText& second, int mostPiecePairs);

} // namespace quendry
