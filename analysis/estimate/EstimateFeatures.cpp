/*
 * Turns two sketched texts into the 50 numbers the same-writer estimate reads, and gives those
 * numbers names. sameWriterFeatures pairs the pieces as piecePairs spreads them and lets the
 * analyzer compare each pair. For each compared pair, addPairFeatures adds that pair's features
 * into one running sum. The sums are then averaged and three whole-text length features are
 * appended. The countRates and pieceValues tables drive both Names and addPairFeatures, so a
 * feature's name and value share a position only while both walk the tables in one order.
 * sketchText and sketchPieces cut and sketch texts beforehand, optionally only the pieces a
 * comparison will read.
 */
#include "analysis/estimate/EstimateFeatures.h"

#include "analysis/batch/TextPieces.h"
#include "analysis/run/Analyzer.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace quendry {
namespace {

// A rate per word: uses of something over the piece's words.
struct CountRate {
    std::string_view name;
    std::string_view meaning;
    std::int32_t (*count)(const TextProfile&);
};

// Sums the count of every item; 0 for an empty list.
std::int32_t total(const CountedTexts& list)
{
    return std::accumulate(list.begin(), list.end(), std::int32_t{0},
        [](std::int32_t sum, const CountedText& item) { return sum + item.count; });
}

std::int32_t contractedForms(const TextProfile& p)
{
    std::int32_t sum = 0;
    // Sums column 0 over every contraction row; fullForms sums column 1 over the same rows.
    for (std::size_t row = 0; row < contractionPairCount; ++row)
        sum += p.contractionForms.row(row)[0];
    return sum;
}

std::int32_t fullForms(const TextProfile& p)
{
    std::int32_t sum = 0;
    for (std::size_t row = 0; row < contractionPairCount; ++row)
        sum += p.contractionForms.row(row)[1];
    return sum;
}

std::int32_t marks(const TextProfile& p)
{
    // The marks that the space-before and space-after shares are measured against.
    return p.characters.commaCount + p.characters.periodCount + p.characters.questionMarkCount;
}

// The order here fixes the feature order: Names and addPairFeatures both walk this table, writing
// two features for each entry.
const CountRate countRates[] = {
    {"commas", "commas", [](const TextProfile& p) { return p.characters.commaCount; }},
    {"periods", "full stops", [](const TextProfile& p) { return p.characters.periodCount; }},
    {"question-marks", "question marks", [](const TextProfile& p) { return p.characters.questionMarkCount; }},
    {"exclamation-marks", "exclamation marks", [](const TextProfile& p) { return p.characters.exclamationCount; }},
    {"semicolons", "semicolons", [](const TextProfile& p) { return p.characters.semicolonCount; }},
    {"colons", "colons", [](const TextProfile& p) { return p.characters.colonCount; }},
    {"other-symbols", "quotes, brackets and other marks",
        [](const TextProfile& p) { return p.characters.otherSymbolCount; }},
    {"emoticons", "emoticons", [](const TextProfile& p) { return p.emoticonCount; }},
    {"ok-words", "the word \"ok\"", [](const TextProfile& p) { return p.okCount; }},
    {"phrases", "set phrases", [](const TextProfile& p) { return p.phraseCount; }},
    {"unknown-words", "words the dictionary does not know",
        [](const TextProfile& p) { return static_cast<std::int32_t>(p.unknownWords.size()); }},
    {"capital-words", "words in capitals", [](const TextProfile& p) { return total(p.capsWords); }},
    {"symbol-runs", "groups of punctuation marks", [](const TextProfile& p) { return total(p.characters.symbolRuns); }},
    {"lowercase-starts", "sentences starting with a small letter",
        [](const TextProfile& p) { return p.lowercaseSentenceStarts; }},
    {"contractions", "contractions such as \"don't\"", contractedForms},
};

// A value per piece that is not a count per word.
struct PieceValue {
    std::string_view name;
    std::string_view meaning;
    double (*value)(const TextProfile&);
    bool share; // a share of 0 to 1, smoothed; otherwise a positive value
};

// Walked after countRates, again with two features for each entry.
const PieceValue pieceValues[] = {
    {"words-per-sentence", "the sentences' average length",
        [](const TextProfile& p) {
            // At least one sentence is assumed, so a piece without sentences divides by 1 instead
            // of by zero.
            return static_cast<double>(p.characters.wordCount) / std::max(p.sentenceCount, std::int32_t{1});
        },
        false},
    {"letters-per-word", "the words' average length",
        [](const TextProfile& p) {
            // Likewise the word count is raised to 1 before dividing.
            return static_cast<double>(p.characters.letterCount) / std::max(p.characters.wordCount, std::int32_t{1});
        },
        false},
    {"space-before-marks", "spaces before commas, full stops and question marks",
        [](const TextProfile& p) {
            const auto& c = p.characters;
            // The 0.5 and 1 smooth the share so it is never 0 and its log ratio stays finite; a
            // piece with no marks gets 0.5.
            return (c.spaceCommaCount + c.spacePeriodCount + c.spaceQuestionCount + 0.5) / (marks(p) + 1.0);
        },
        true},
    {"space-after-marks", "spaces after commas, full stops and question marks",
        [](const TextProfile& p) {
            const auto& c = p.characters;
            return (c.commaSpaceCount + c.periodSpaceCount + c.questionSpaceCount + 0.5) / (marks(p) + 1.0);
        },
        true},
    {"contracted-share", "contractions against their full forms (\"don't\" or \"do not\")",
        [](const TextProfile& p) {
            const std::int32_t contracted = contractedForms(p);
            // E.g. 3 contracted and 1 full form give 3.5 / 5 = 0.7; a piece using neither gives
            // 0.5.
            return (contracted + 0.5) / (contracted + fullForms(p) + 1.0);
        },
        true},
};

constexpr std::size_t rateCount = std::size(countRates) + std::size(pieceValues);
// 15 count rates and 5 piece values make 20 rates, so 1 + 40 + 3 + 1 + 2 + 3 = 50. Adding a table
// entry without changing sameWriterFeatureCount stops compilation here.
static_assert(1 + 2 * rateCount + 3 + 1 + 2 + 3 == sameWriterFeatureCount);

// Positions of the features after the rates.
constexpr std::size_t overlapAt = 1 + 2 * rateCount;
// With 20 rates, the overlaps sit at positions 41 to 43, word delta at 44, the n-gram cosines at
// 45 and 46, and the whole-text features at 47 to 49.
constexpr std::size_t deltaAt = overlapAt + 3;
constexpr std::size_t ngramAt = deltaAt + 1;
// Everything before lengthAt is a per-pair sum that sameWriterFeatures averages; lengthAt and the
// two slots after it are set once for the whole texts.
constexpr std::size_t lengthAt = ngramAt + 2;

struct Names {
    // owned holds the name strings; views point into them and are what sameWriterFeatureNames
    // hands out.
    std::vector<std::string> owned;
    std::vector<std::string_view> views;
    std::vector<std::string> meanings;

    Names()
    {
        auto add = [this](std::string name, std::string meaning) {
            owned.push_back(std::move(name));
            meanings.push_back(std::move(meaning));
        };
        // The names below must follow the order in which addPairFeatures writes its values, since
        // a name is matched to its value only by position.
        add("percent", "the rules' score of the piece pairs");
        for (const CountRate& rate : countRates) {
            add(std::string(rate.name) + ".diff", "how often the texts use " + std::string(rate.meaning));
            add(std::string(rate.name) + ".log-ratio",
                "how often the texts use " + std::string(rate.meaning) + " (ratio)");
        }
        for (const PieceValue& value : pieceValues) {
            add(std::string(value.name) + ".diff", std::string(value.meaning));
            add(std::string(value.name) + ".log-ratio", std::string(value.meaning) + " (ratio)");
        }
        add("unknown-words.overlap", "the unknown words both texts use");
        add("capital-words.overlap", "the words in capitals both texts use");
        add("symbol-runs.overlap", "the groups of punctuation marks both texts use");
        add("word-delta", "how often the texts use the most common words");
        add("char3.cosine", "the texts' three-letter sequences");
        add("char4.cosine", "the texts' four-letter sequences");
        add("shorter-words.log", "the length of the shorter text");
        add("length.log-ratio", "how much longer one text is than the other");
        add("piece-pairs.log", "the number of piece pairs compared");
        // Views are made only after owned stops growing, because a push_back that reallocated
        // owned could move short strings' characters and leave earlier views dangling.
        for (const std::string& name : owned)
            views.push_back(name);
    }
};

const Names& names()
{
    // Built once on first use; constant afterwards, so threads may share it.
    static const Names built;
    return built;
}

// Distinct items both lists hold, over distinct items either holds; 0 when both are empty.
template <typename List>
double overlap(const List& first, const std::vector<std::uint32_t>& firstOrder, const List& second,
    const std::vector<std::uint32_t>& secondOrder)
{
    // A merge of two index orders, whose counts hold only when each order lists its items by
    // ascending text, as the < test below assumes. E.g. first items a, a, b and second b, c: a
    // counts once, b is shared and c counts once, giving 1/3.
    std::size_t shared = 0;
    std::size_t either = 0;
    auto a = firstOrder.begin();
    auto b = secondOrder.begin();
    std::string_view lastA;
    std::string_view lastB;
    bool anyA = false;
    bool anyB = false;
    // Skips repeated items: a list may hold an item once for each use.
    auto nextA = [&] {
        // anyA holds off skipping until an item has been taken, since the first item repeats
        // nothing.
        while (a != firstOrder.end() && anyA && textOf(first[*a]) == lastA)
            ++a;
    };
    auto nextB = [&] {
        while (b != secondOrder.end() && anyB && textOf(second[*b]) == lastB)
            ++b;
    };
    nextA();
    nextB();
    // Each pass consumes one distinct item: from both sides when they match, otherwise from the
    // smaller side or from whichever side is left.
    while (a != firstOrder.end() || b != secondOrder.end()) {
        const bool takeA = a != firstOrder.end();
        const bool takeB = b != secondOrder.end();
        const std::string_view itemA = takeA ? textOf(first[*a]) : std::string_view();
        const std::string_view itemB = takeB ? textOf(second[*b]) : std::string_view();
        ++either;
        if (takeA && takeB && itemA == itemB) {
            ++shared;
            lastA = itemA, anyA = true, ++a;
            lastB = itemB, anyB = true, ++b;
        } else if (takeA && (!takeB || itemA < itemB)) {
            lastA = itemA, anyA = true, ++a;
        } else {
            lastB = itemB, anyB = true, ++b;
        }
        nextA();
        nextB();
    }
    return either == 0 ? 0.0 : static_cast<double>(shared) / static_cast<double>(either);
}

double cosineDistance(const std::vector<float>& first, const std::vector<float>& second)
{
    double dot = 0.0;
    double firstNorm = 0.0;
    double secondNorm = 0.0;
    // When the sizes differ, only the shared leading positions are compared.
    for (std::size_t i = 0; i < first.size() && i < second.size(); ++i) {
        dot += static_cast<double>(first[i]) * second[i];
        firstNorm += static_cast<double>(first[i]) * first[i];
        secondNorm += static_cast<double>(second[i]) * second[i];
    }
    // A vector with no weight has no direction, so it counts as unlike (distance 1) instead of
    // dividing by zero.
    if (firstNorm <= 0.0 || secondNorm <= 0.0)
        return 1.0;
    // The result runs from 0 for vectors pointing one way to 2 for opposite ones.
    return 1.0 - dot / std::sqrt(firstNorm * secondNorm);
}

// Adds the features of one compared piece pair to `sums`.
void addPairFeatures(double score, const WritingSketch& a, const WritingSketch& b, FeatureValues& sums)
{
    const TextProfile& p = a.profile;
    const TextProfile& q = b.profile;
    // at walks the features in the order Names lists them; the last value written here lands at
    // position 46, just before lengthAt.
    std::size_t at = 0;
    sums[at++] += score;
    // Word counts are raised to 1 so an empty piece does not divide by zero.
    const double wordsA = std::max(p.characters.wordCount, std::int32_t{1});
    const double wordsB = std::max(q.characters.wordCount, std::int32_t{1});
    // Half a use added to each count, in proportion to the piece's length, so that two pieces that
    // never use something have equal rates whatever their lengths.
    const double halfA = wordsA / (wordsA + wordsB);
    // E.g. pieces of 100 and 300 words that never use semicolons get halves of 0.25 and 0.75, both
    // smoothed rates come to 0.0025, and their log ratio is 0.
    const double halfB = wordsB / (wordsA + wordsB);
    for (const CountRate& rate : countRates) {
        const double countA = rate.count(p);
        const double countB = rate.count(q);
        // The plain difference is in uses per thousand words; the log difference compares the
        // smoothed rates.
        sums[at++] += std::abs(countA / wordsA - countB / wordsB) * 1000.0;
        sums[at++] += std::abs(std::log((countA + halfA) / wordsA) - std::log((countB + halfB) / wordsB));
    }
    for (const PieceValue& value : pieceValues) {
        const double valueA = value.value(p);
        const double valueB = value.value(q);
        sums[at++] += std::abs(valueA - valueB);
        // Shares are already smoothed above 0, so their log ratio is taken directly; other values,
        // such as average lengths, get 1 added on each side so a value of 0 stays finite.
        sums[at++]
            += value.share ? std::abs(std::log(valueA / valueB)) : std::abs(std::log((valueA + 1.0) / (valueB + 1.0)));
    }
    sums[at++] += overlap(p.unknownWords, p.unknownWordOrder, q.unknownWords, q.unknownWordOrder);
    sums[at++] += overlap(p.capsWords, p.capsWordOrder, q.capsWords, q.capsWordOrder);
    sums[at++] += overlap(p.characters.symbolRuns, p.symbolRunOrder, q.characters.symbolRuns, q.symbolRunOrder);
    // Word delta uses cosineDistance above: 0 when the frequent-word scores point one way, larger
    // as they part.
    sums[at++] += cosineDistance(a.wordScores, b.wordScores);
    sums[at++] += ngramCosine(a.trigrams, a.trigramNorm, b.trigrams, b.trigramNorm);
    sums[at++] += ngramCosine(a.fourgrams, a.fourgramNorm, b.fourgrams, b.fourgramNorm);
}

} // namespace

std::span<const std::string_view> sameWriterFeatureNames()
{
    // The views point into the static Names, so the span stays valid for the whole run.
    return names().views;
}

std::string sameWriterFeatureMeaning(std::size_t feature)
{
    // A feature number past the last one gives an empty string.
    return feature < names().meanings.size() ? names().meanings[feature] : std::string();
}

SketchedText sketchText(const Analyzer& analyzer, std::string_view text, const Dictionary& dictionary,
    const FrequentWords& frequentWords, int pieceWords)
{
    // The whole text's blank-separated words are counted, since the length features describe whole
    // texts rather than pieces.
    return sketchPieces(
        analyzer, cutIntoPieces(text, pieceWords), countBlankSeparatedWords(text), dictionary, frequentWords);
}

SketchedText sketchPieces(const Analyzer& analyzer, const std::vector<std::string_view>& pieces, std::int32_t words,
    const Dictionary& dictionary, const FrequentWords& frequentWords, const std::vector<bool>* wanted)
{
    SketchedText sketched;
    sketched.words = words;
    sketched.pieces.resize(pieces.size());
    // Unwanted pieces, including any past the end of `wanted`, stay empty optionals, which
    // sameWriterFeatures skips.
    for (std::size_t i = 0; i < pieces.size(); ++i)
        if (!wanted || (i < wanted->size() && (*wanted)[i]))
            sketched.pieces[i] = sketchPiece(analyzer, pieces[i], dictionary, frequentWords);
    return sketched;
}

std::optional<TextPairFeatures> sameWriterFeatures(
    const Analyzer& analyzer, const SketchedText& first, const SketchedText& second, int mostPiecePairs)
{
    const int firstCount = static_cast<int>(first.pieces.size());
    const int secondCount = static_cast<int>(second.pieces.size());
    TextPairFeatures features;
    // Pairs with an unsketched piece, or which the rules refuse, are skipped, so piecePairs may
    // end below the number of pairs tried.
    for (const auto& [a, b] : piecePairs(firstCount, secondCount, mostPiecePairs)) {
        const std::optional<WritingSketch>& pieceA = first.pieces[static_cast<std::size_t>(a)];
        const std::optional<WritingSketch>& pieceB = second.pieces[static_cast<std::size_t>(b)];
        if (!pieceA || !pieceB)
            continue;
        const ComparisonOutcome outcome = analyzer.compare(pieceA->profile, pieceB->profile);
        const auto* comparison = std::get_if<Comparison>(&outcome);
        if (!comparison)
            continue;
        addPairFeatures(comparison->score, *pieceA, *pieceB, features.values);
        ++features.piecePairs;
    }
    // With no compared pair there is nothing to average, so no features are returned.
    if (features.piecePairs == 0)
        return std::nullopt;
    // Only the per-pair sums are averaged; the loop stops at lengthAt, whose three slots are still
    // 0 here.
    for (std::size_t i = 0; i < lengthAt; ++i)
        features.values[i] /= features.piecePairs;
    // Both counts are raised to 1 so the logs stay finite; e.g. 800 and 2,400 words give log 800 ≈
    // 6.68 and log 3 ≈ 1.10.
    const double shorter = std::max(std::min(first.words, second.words), std::int32_t{1});
    const double longer = std::max(std::max(first.words, second.words), std::int32_t{1});
    features.values[lengthAt] = std::log(shorter);
    features.values[lengthAt + 1] = std::log(longer / shorter);
    // This is at least log 1 = 0, since at least one pair was compared.
    features.values[lengthAt + 2] = std::log(static_cast<double>(features.piecePairs));
    return features;
}

} // namespace quendry
