#include "analysis/batch/TextScorer.h"

#include "analysis/batch/TextPieces.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

namespace quendry {
namespace {

const Analyzer& analyzer()
{
    static const Analyzer analyzer;
    return analyzer;
}

const Dictionary& dictionary()
{
    static const Dictionary dictionary
        = Dictionary::fromText("#the#cat#sat#on#mat#and#dog#ran#away#from#home#a#big#red#ball#she#it#was#");
    return dictionary;
}

// The refusal as it is defined: none when a piece can be compared, else the first piece's (an
// empty text is too small), found here by profiling every piece.
std::optional<TextRefusal> everyPieceProfiled(std::string_view text, int words)
{
    const auto pieces = words > 0 ? cutIntoPieces(text, words) : std::vector<std::string_view>{text};
    if (pieces.empty())
        return TextRefusal::TooSmall;
    std::optional<TextRefusal> first;
    for (const std::string_view piece : pieces) {
        const TextRefusal refusal = analyzer().profile(piece, dictionary()).refusal;
        if (refusal == TextRefusal::None)
            return std::nullopt;
        if (!first)
            first = refusal;
    }
    return first;
}

// A text in pieces is profiled piece by piece as it is needed; what it answers must be what
// profiling every piece at once answers: the refusal, and each compared pair's outcome.
TEST(TextScorer, piecesProfiledWhenNeededAnswerAsEveryPieceProfiled)
{
    const std::string english = "The cat sat on the mat and the dog ran away from home. ";
    const std::string foreign = "Zzq xqv qzx vvq qqz xxz wyx. ";
    std::string many;
    for (int i = 0; i < 30; ++i)
        many += i % 3 == 0 ? foreign : english;
    const struct {
        const char* name;
        std::string text;
        int words;
        std::optional<TextRefusal> refusal;
    } cases[] = {
        {"a whole text", english + english, 0, std::nullopt},
        {"a whole text too small", "The cat sat.", 0, TextRefusal::TooSmall},
        {"pieces, the first one usable", english + foreign + english, 6, std::nullopt},
        {"pieces, refused ones before a usable one", foreign + foreign + english, 6, std::nullopt},
        {"pieces, every one refused", foreign + foreign + "The cat.", 6, TextRefusal::NotEnglish},
        {"pieces of one or two words, every one too small", english + english, 1, TextRefusal::TooSmall},
        {"no pieces at all", " \r\n ", 5, TextRefusal::TooSmall},
        {"many pieces, more pairs than are compared", many, 6, std::nullopt},
    };
    const std::string other = english + english + english;
    for (const auto& c : cases) {
        const TextScorer scorer(analyzer(), dictionary(), c.words);
        const PreparedText prepared = scorer.prepare(c.text);
        EXPECT_EQ(prepared.refusal.get(), everyPieceProfiled(c.text, c.words)) << c.name;
        EXPECT_EQ(prepared.refusal.get(), c.refusal) << c.name;
        EXPECT_EQ(static_cast<bool>(prepared.refusal), prepared.refusal.has_value()) << c.name;

        const PreparedText questioned = scorer.prepare(other);
        const TextScore score = scorer.score(questioned, prepared);
        const auto otherPieces = c.words > 0 ? cutIntoPieces(other, c.words) : std::vector<std::string_view>{other};
        auto pieces = c.words > 0 ? cutIntoPieces(c.text, c.words) : std::vector<std::string_view>{c.text};
        ASSERT_FALSE(score.pieces.empty()) << c.name;
        for (const PieceResult& piece : score.pieces) {
            const std::string_view second
                = pieces.empty() ? std::string_view() : pieces[static_cast<std::size_t>(piece.second)];
            const ComparisonOutcome expected
                = analyzer().compare(otherPieces[static_cast<std::size_t>(piece.first)], second, dictionary());
            if (const auto* refusal = std::get_if<Refusal>(&expected)) {
                ASSERT_TRUE(std::holds_alternative<Refusal>(piece.outcome)) << c.name;
                EXPECT_EQ(std::get<Refusal>(piece.outcome).message(), refusal->message()) << c.name;
            } else {
                ASSERT_TRUE(std::holds_alternative<PairVerdict>(piece.outcome)) << c.name;
                EXPECT_EQ(std::get<PairVerdict>(piece.outcome).score, std::get<Comparison>(expected).score) << c.name;
                // The pair compared again in full, for its reasons, is the same comparison.
                EXPECT_EQ(std::get<Comparison>(scorer.comparePair(questioned, prepared, piece)), std::get<Comparison>(expected))
                    << c.name;
            }
        }
    }
}

// The pair that stands for a score in pieces is the one whose percentage is the median; refused
// pairs do not count, and of equal percentages the first pair in order is taken.
TEST(TextScorer, medianPair)
{
    const PairOutcome refused = Refusal{RefusalReason::SecondTextTooSmall};
    const auto verdict = [](int percent) -> PairOutcome { return PairVerdict{percent, double(percent), {}}; };
    const struct {
        const char* name;
        std::vector<PairOutcome> outcomes;
        std::optional<std::size_t> median;
    } cases[] = {
        {"no pair", {}, std::nullopt},
        {"every pair refused", {refused, refused}, std::nullopt},
        {"one pair", {verdict(50)}, 0},
        {"an odd count", {verdict(30), verdict(70), verdict(50)}, 2},
        {"an even count: the lower middle, its first pair", {verdict(90), verdict(40), verdict(10), verdict(40)}, 1},
        {"refused pairs left out", {refused, verdict(80), refused, verdict(20), verdict(60)}, 4},
    };
    for (const auto& c : cases) {
        TextScore score;
        for (const PairOutcome& outcome : c.outcomes)
            score.pieces.push_back(PieceResult{0, 0, outcome});
        EXPECT_EQ(TextScorer::medianPair(score), c.median) << c.name;
    }
}

// Copies share the pieces, and threads may ask for the same pieces and the refusal at once.
TEST(TextScorer, aPreparedTextIsSharedBetweenThreads)
{
    std::string text;
    for (int i = 0; i < 40; ++i)
        text += "The cat sat on the mat and the dog ran away from home. ";
    const TextScorer scorer(analyzer(), dictionary(), 6);
    const PreparedText prepared = scorer.prepare(text);
    const TextScore alone = scorer.score(scorer.prepare(text), scorer.prepare(text));
    std::vector<TextScore> scores(4);
    std::vector<std::thread> threads;
    for (TextScore& score : scores)
        threads.emplace_back([&, copy = prepared] {
            EXPECT_FALSE(copy.refusal);
            score = scorer.score(copy, prepared);
        });
    for (std::thread& thread : threads)
        thread.join();
    for (const TextScore& score : scores) {
        EXPECT_EQ(score.percent, alone.percent);
        EXPECT_EQ(score.pieces.size(), alone.pieces.size());
    }
}

} // namespace
} // namespace quendry
