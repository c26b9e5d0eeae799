/*
 * Turns one piece of text into a WritingSketch and compares two sketches' character n-grams.
 * sketchPiece takes the Analyzer's profile of the piece, its blank-separated word count, a z-score
 * for each of the model's frequent words (found through FrequentWords), and hashed counts of its
 * 3- and 4-grams with blanks folded. countNgrams hashes each n-byte window, radix-sorts the hashes
 * and packs each distinct hash with its count into one 32-bit item. ngramCosine merges two such
 * sorted lists.
 */
#include "analysis/estimate/WritingSketch.h"

#include "analysis/run/Analyzer.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace quendry {
namespace {

// Fourteen bits hold a count, so keyBits leaves 18 bits for the hash. The packed item is hash <<
// 14 | count, and sorting the items sorts them by hash.
constexpr unsigned countBits = 14;
constexpr std::uint32_t countMask = (1u << countBits) - 1;

// The blanks that separate words, as cutIntoPieces takes them; a table, as whole texts are scanned.
constexpr std::array<bool, 256> blanks = [] {
    std::array<bool, 256> table{};
    for (const char c : {' ', '\t', '\r', '\n', '\f', '\v'})
        table[static_cast<unsigned char>(c)] = true;
    return table;
}();

bool isBlank(char c)
{
    return blanks[static_cast<unsigned char>(c)];
}

bool isApostrophe(char c)
{
    return c == '\'' || c == '\x92';
}

// The piece with each run of blanks turned into one space, and no blank at either end.
std::string foldBlanks(std::string_view piece)
{
    std::string folded;
    folded.reserve(piece.size());
    bool blank = false;
    for (const char c : piece) {
        if (isBlank(c)) {
            // A run of blanks only sets a flag. The space is written before the next non-blank
            // character, so blanks at the end never appear. The flag stays false while nothing has
            // been written, so blanks at the start are dropped too. For example, "  a \t b  "
            // gives "a b".
            blank = !folded.empty();
            continue;
        }
        if (blank)
            folded.push_back(' ');
        blank = false;
        folded.push_back(c);
    }
    return folded;
}

constexpr unsigned keyBits = 32 - countBits;

// Sorts keys below 2^keyBits: two passes of a radix sort, several times faster than std::sort on
// the few thousand keys of a piece.
void sortKeys(std::vector<std::uint32_t>& keys)
{
    // 18-bit keys make two 9-bit digits, giving 512 buckets per pass. Keys must be below 2^18, and
    // countNgrams' shift keeps them there.
    constexpr unsigned digitBits = keyBits / 2;
    constexpr std::size_t digits = std::size_t{1} << digitBits;
    std::vector<std::uint32_t> buffer(keys.size());
    // Least-significant digit first. Each pass is stable, so the second pass keeps the first
    // pass's order among equal high digits. The count of passes is even, so the final swap leaves
    // the sorted keys in `keys`.
    for (unsigned shift = 0; shift < keyBits; shift += digitBits) {
        std::vector<std::uint32_t> starts(digits + 1, 0);
        for (const std::uint32_t key : keys)
            ++starts[((key >> shift) & (digits - 1)) + 1];
        for (std::size_t d = 1; d <= digits; ++d)
            starts[d] += starts[d - 1];
        for (const std::uint32_t key : keys)
            buffer[starts[(key >> shift) & (digits - 1)]++] = key;
        keys.swap(buffer);
    }
}

// The counted n-grams (n is 3 or 4) of a text: hashes of keyBits bits, sorted, each with its count.
std::vector<std::uint32_t> countNgrams(std::string_view text, std::size_t n, double& norm)
{
    std::vector<std::uint32_t> keys;
    norm = 0.0;
    if (text.size() < n)
        return keys;
    keys.reserve(text.size() - n + 1);
    // The window shifts in one byte at a time. A 4-gram is the whole 32-bit window; a 3-gram keeps
    // its low 24 bits. For example, "abcd" with n = 3 gives two keys, for "abc" and "bcd".
    const std::uint32_t mask = n == 4 ? 0xffffffffu : 0xffffffu;
    std::uint32_t window = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        window = (window << 8) | static_cast<unsigned char>(text[i]);
        if (i + 1 >= n)
            keys.push_back(static_cast<std::uint32_t>(((window & mask) * 0x9e3779b97f4a7c15ull) >> (64 - keyBits)));
    }
    sortKeys(keys);
    std::vector<std::uint32_t> counted;
    for (std::size_t i = 0; i < keys.size();) {
        std::size_t j = i;
        while (j < keys.size() && keys[j] == keys[i])
            ++j;
        // A count is capped at 16,383 so that it fits its 14 bits. The norm uses the capped count,
        // so the cosine stays consistent with the stored items.
        const auto count = static_cast<std::uint32_t>(std::min<std::size_t>(j - i, countMask));
        counted.push_back((keys[i] << countBits) | count);
        norm += static_cast<double>(count) * count;
        i = j;
    }
    // The norm is the Euclidean length of the capped counts. For example, counts 3 and 4 give
    // sqrt(9 + 16) = 5.
    norm = std::sqrt(norm);
    // Kept with the prepared text, for every sample of a library.
    counted.shrink_to_fit();
    return counted;
}

} // namespace

FrequentWords::FrequentWords(std::vector<WordNorm> words)
    : m_words(std::move(words))
{
    // emplace does not overwrite, so a word listed twice keeps its first position.
    for (std::size_t i = 0; i < m_words.size(); ++i)
        m_positions.emplace(m_words[i].word, static_cast<int>(i));
}

int FrequentWords::find(std::string_view word) const
{
    const auto found = m_positions.find(word);
    return found == m_positions.end() ? -1 : found->second;
}

void forEachFrequencyWord(std::string_view text, const std::function<void(std::string_view)>& onWord)
{
    std::string word;
    // At i == size a space is read instead of a character, which ends the last word without
    // repeating the onWord call after the loop.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        const char c = i < text.size() ? text[i] : ' ';
        if (isLetter(c)) {
            word.push_back(toLowerAscii(c));
        } else if (isApostrophe(c) && !word.empty() && i + 1 < text.size() && isLetter(text[i + 1])) {
            word.push_back('\'');
        } else if (!word.empty()) {
            onWord(word);
            word.clear();
        }
    }
}

std::int32_t countBlankSeparatedWords(std::string_view text)
{
    std::int32_t words = 0;
    bool inWord = false;
    for (const char c : text) {
        const bool blank = isBlank(c);
        // Counts each step from a blank into a non-blank. For example, "  a bc " gives 2, and a
        // text of only blanks gives 0.
        words += static_cast<std::int32_t>(!blank && !inWord);
        inWord = !blank;
    }
    return words;
}

WritingSketch sketchPiece(
    const Analyzer& analyzer, std::string_view piece, const Dictionary& dictionary, const FrequentWords& frequentWords)
{
    WritingSketch sketch;
    sketch.profile = analyzer.profile(piece, dictionary);
    sketch.words = countBlankSeparatedWords(piece);

    // Counts are kept for frequent words only, but total counts every word. A frequency is
    // therefore the word's share of all the piece's words.
    std::vector<std::int32_t> counts(frequentWords.words().size(), 0);
    std::int64_t total = 0;
    forEachFrequencyWord(piece, [&](std::string_view word) {
        ++total;
        if (const int position = frequentWords.find(word); position >= 0)
            ++counts[static_cast<std::size_t>(position)];
    });
    sketch.wordScores.reserve(counts.size());
    for (std::size_t i = 0; i < counts.size(); ++i) {
        const WordNorm& norm = frequentWords.words()[i];
        // A piece with no words gets frequency 0 for every word, which makes each score
        // -mean/deviation rather than leaving the score out.
        const double frequency = total == 0 ? 0.0 : static_cast<double>(counts[i]) / static_cast<double>(total);
        sketch.wordScores.push_back(static_cast<float>((frequency - norm.mean) / norm.deviation));
    }

    // Folding makes "a  b" and "a b" give the same n-grams. The folded copy is used only for the
    // n-grams; the profile and the counts read the piece as it stands.
    const std::string folded = foldBlanks(piece);
    sketch.trigrams = countNgrams(folded, 3, sketch.trigramNorm);
    sketch.fourgrams = countNgrams(folded, 4, sketch.fourgramNorm);
    return sketch;
}

double ngramCosine(const std::vector<std::uint32_t>& first, double firstNorm, const std::vector<std::uint32_t>& second,
    double secondNorm)
{
    if (first.empty() || second.empty() || firstNorm <= 0.0 || secondNorm <= 0.0)
        return 0.0;
    double dot = 0.0;
    auto a = first.begin();
    auto b = second.begin();
    // Both lists are sorted by hash and hold each hash once, so a single merge finds every shared
    // n-gram. Counts are never negative, so the result lies between 0 and 1.
    while (a != first.end() && b != second.end()) {
        const std::uint32_t keyA = *a >> countBits;
        const std::uint32_t keyB = *b >> countBits;
        if (keyA < keyB) {
            ++a;
        } else if (keyB < keyA) {
            ++b;
        } else {
            dot += static_cast<double>(*a & countMask) * static_cast<double>(*b & countMask);
            ++a;
            ++b;
        }
    }
    return dot / (firstNorm * secondNorm);
}

} // namespace quendry
