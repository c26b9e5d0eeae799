#include "analysis/estimate/WritingSketch.h"

#include "analysis/run/Analyzer.h"

#include <algorithm>
#include <cmath>

namespace quendry {
namespace {

constexpr unsigned countBits = 14;
constexpr std::uint32_t countMask = (1u << countBits) - 1;

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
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

// The counted n-grams of a text: 18-bit hashes, sorted, each with its count.
std::vector<std::uint32_t> countNgrams(std::string_view text, std::size_t n, double& norm)
{
    std::vector<std::uint32_t> hashes;
    norm = 0.0;
    if (text.size() < n)
        return hashes;
    hashes.reserve(text.size() - n + 1);
    for (std::size_t i = 0; i + n <= text.size(); ++i) {
        std::uint64_t hash = 14695981039346656037ull;
        for (std::size_t k = 0; k < n; ++k)
            hash = (hash ^ static_cast<unsigned char>(text[i + k])) * 1099511628211ull;
        hash ^= hash >> 29;
        hash *= 0xbf58476d1ce4e5b9ull;
        hashes.push_back(static_cast<std::uint32_t>(hash >> (64 - (32 - countBits))));
    }
    std::sort(hashes.begin(), hashes.end());
    std::vector<std::uint32_t> counted;
    for (std::size_t i = 0; i < hashes.size();) {
        std::size_t j = i;
        while (j < hashes.size() && hashes[j] == hashes[i])
            ++j;
        const auto count = static_cast<std::uint32_t>(std::min<std::size_t>(j - i, countMask));
        counted.push_back((hashes[i] << countBits) | count);
        norm += static_cast<double>(count) * count;
        i = j;
    }
    norm = std::sqrt(norm);
    return counted;
}

} // namespace

FrequentWords::FrequentWords(std::vector<WordNorm> words)
    : m_words(std::move(words))
{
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
        if (!blank && !inWord)
            ++words;
        inWord = !blank;
    }
    return words;
}

WritingSketch sketchPiece(const Analyzer& analyzer, std::string_view piece, const Dictionary& dictionary,
    const FrequentWords& frequentWords)
{
    WritingSketch sketch;
    sketch.profile = analyzer.profile(piece, dictionary);
    sketch.words = countBlankSeparatedWords(piece);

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
        const double frequency = total == 0 ? 0.0 : static_cast<double>(counts[i]) / static_cast<double>(total);
        sketch.wordScores.push_back(static_cast<float>((frequency - norm.mean) / norm.deviation));
    }

    const std::string folded = foldBlanks(piece);
    sketch.trigrams = countNgrams(folded, 3, sketch.trigramNorm);
    sketch.fourgrams = countNgrams(folded, 4, sketch.fourgramNorm);
    return sketch;
}

double ngramCosine(const std::vector<std::uint32_t>& first, double firstNorm,
    const std::vector<std::uint32_t>& second, double secondNorm)
{
    if (first.empty() || second.empty() || firstNorm <= 0.0 || secondNorm <= 0.0)
        return 0.0;
    double dot = 0.0;
    auto a = first.begin();
    auto b = second.begin();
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
