#pragma once

#include "analysis/estimate/SameWriterModel.h"
#include "analysis/profile/Characters.h"
#include "analysis/run/TextProfile.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace quendry {

class Analyzer;
class Dictionary;

// The model's frequent words, looked up by their text.
class FrequentWords {
public:
    explicit FrequentWords(std::vector<WordNorm> words);

    const std::vector<WordNorm>& words() const { return m_words; }
    // The word's position in the list, or -1.
    int find(std::string_view word) const;

private:
    std::vector<WordNorm> m_words;
    std::unordered_map<std::string, int, TextHash, std::equal_to<>> m_positions;
};

// Calls `onWord` with every word of a text, lower case: runs of ASCII letters, with an apostrophe
// (straight or typographic) kept between two letters.
void forEachFrequencyWord(std::string_view text, const std::function<void(std::string_view)>& onWord);

// What the same-writer estimate keeps of one piece of a text, made once so that comparing it with
// many other pieces never reads a text again.
struct WritingSketch {
    TextProfile profile;
    std::int32_t words = 0; // blank-separated words, as pieces are cut
    // The z-scores of the frequent words' relative frequencies, in the list's order.
    std::vector<float> wordScores;
    // Character 3- and 4-gram counts (blanks folded to one space): a sorted list of hashed
    // n-grams, each item the hash in the upper 18 bits and its count, at most 16,383, in the lower 14.
    std::vector<std::uint32_t> trigrams;
    std::vector<std::uint32_t> fourgrams;
    double trigramNorm = 0.0; // the Euclidean length of the counts
    double fourgramNorm = 0.0;
};

WritingSketch sketchPiece(
    const Analyzer& analyzer, std::string_view piece, const Dictionary& dictionary, const FrequentWords& frequentWords);

// The cosine of two hashed n-gram count lists of the same n; 0 when either is empty.
double ngramCosine(const std::vector<std::uint32_t>& first, double firstNorm, const std::vector<std::uint32_t>& second,
    double secondNorm);

// The number of blank-separated words of a text, as cutIntoPieces counts them.
std::int32_t countBlankSeparatedWords(std::string_view text);

} // namespace quendry
