// The same-writer estimate with the model built into the program: its range and determinism, the
// "cannot tell" state, the piece pairs, and the reliability sentence.

#include "analysis/estimate/SameWriterEstimate.h"
#include "analysis/profile/Windows1252.h"
#include "analysis/run/Analyzer.h"
#include "ExampleText.h"

#include <gtest/gtest.h>

#include <string>

namespace quendry {
namespace {

using test::exampleText;
using test::sourceFolder;

// One analyzer, dictionary and set of texts for every test: preparing them is the slow part.
class SameWriterEstimateTest : public testing::Test {
protected:
    // Runs once before the first test of the suite, so the analyzer and the dictionary from
    // data/Dct.txt under sourceFolder() are built once and shared by every TEST_F through the
    // static pointers.
    static void SetUpTestSuite()
    {
        analyzer = new Analyzer();
        dictionary = new Dictionary(Dictionary::fromFile(sourceFolder() / "data" / "Dct.txt"));
    }
    // Runs once after the last test and frees both objects made in SetUpTestSuite; the pointers
    // own them for the whole suite.
    static void TearDownTestSuite()
    {
        delete analyzer;
        delete dictionary;
    }

    // Two examples by one writer, about 230 words each; a third by another, about 190 words.
    const std::string anna1 = exampleText("anna-1.txt");
    // These members are read again for each test object through exampleText, in the engine's
    // Windows-1252, CR LF form.
    const std::string anna2 = exampleText("anna-2.txt");
    const std::string ben = exampleText("ben.txt");
    // The same texts joined, long enough for an estimate: about 460 and 420 words.
    const std::string anna = anna1 + "\r\n\r\n" + anna2;
    // The pairing anna against annaAndBen shares anna2, and annaAndBen also holds the other
    // writer's text.
    const std::string annaAndBen = anna2 + "\r\n\r\n" + ben;

    // Null until SetUpTestSuite runs; the tests dereference them without a check.
    static Analyzer* analyzer;
    static Dictionary* dictionary;
};

Analyzer* SameWriterEstimateTest::analyzer = nullptr;
Dictionary* SameWriterEstimateTest::dictionary = nullptr;

TEST_F(SameWriterEstimateTest, GivesAProbabilityWithItsBandForLongEnoughTexts)
{
    const SameWriterEstimate estimate = estimateSameWriter(*analyzer, anna, annaAndBen, *dictionary);
    ASSERT_EQ(estimate.state, EstimateState::Estimate) << estimate.cannotTellReason;
    ASSERT_TRUE(estimate.probability);
    EXPECT_GE(*estimate.probability, 0.0);
    EXPECT_LE(*estimate.probability, 1.0);
    // The band's lower edge is the probability's tenth, capped at 9, times ten: 0.734 gives
    // int(7.34) = 7, so 70, and 1.0 gives min(10, 9) = 9, so 90.
    EXPECT_EQ(estimate.band.lowerPercent, std::min(static_cast<int>(*estimate.probability * 10), 9) * 10);
    EXPECT_EQ(estimate.reliability, reliabilityStatement(estimate.band));
    EXPECT_EQ(estimate.piecePairs, 1);
    EXPECT_TRUE(estimate.cannotTellReason.empty());
    // The reasons must be one to five, ordered by falling absolute log-odds, which the loop checks
    // pair by pair.
    ASSERT_FALSE(estimate.reasons.empty());
    EXPECT_LE(estimate.reasons.size(), 5u);
    for (std::size_t i = 1; i < estimate.reasons.size(); ++i)
        EXPECT_GE(std::abs(estimate.reasons[i - 1].logOdds), std::abs(estimate.reasons[i].logOdds));
}

TEST_F(SameWriterEstimateTest, IsTheSameEveryTimeAndForPreparedTexts)
{
    // A long text (a dozen pieces) against a short one, and the other way round: the texts compared
    // once profile only the pieces the pairs read, and must agree with texts prepared whole.
    std::string text;
    // Fourteen parts alternate: even i adds annaAndBen and odd i adds anna1. The long text is cut
    // into many pieces while anna stays short.
    for (int i = 0; i < 14; ++i)
        text += (i % 2 ? anna1 : annaAndBen) + "\r\n";
    const std::string& longText = text;
    const SameWriterText preparedLong = prepareSameWriterText(*analyzer, longText, *dictionary);
    const SameWriterText preparedShort = prepareSameWriterText(*analyzer, anna, *dictionary);
    // Each tuple runs the comparison in one argument order, so both orders are checked against the
    // prepared texts.
    for (const auto& [first, second, preparedFirst, preparedSecond] :
        {std::tuple{&longText, &anna, &preparedLong, &preparedShort},
            std::tuple{&anna, &longText, &preparedShort, &preparedLong}}) {
        const SameWriterEstimate once = estimateSameWriter(*analyzer, *first, *second, *dictionary);
        const SameWriterEstimate again = estimateSameWriter(*analyzer, *first, *second, *dictionary);
        // This overload takes no dictionary, because prepareSameWriterText already used it once.
        const SameWriterEstimate prepared = estimateSameWriter(*analyzer, *preparedFirst, *preparedSecond);
        ASSERT_EQ(once.state, EstimateState::Estimate) << once.cannotTellReason;
        // Exact equality of the optional doubles: the estimate must repeat bit for bit, not merely
        // come close.
        EXPECT_EQ(once.probability, again.probability);
        EXPECT_EQ(once.probability, prepared.probability);
        EXPECT_EQ(once.piecePairs, prepared.piecePairs);
        EXPECT_EQ(once.reliability, prepared.reliability);
    }
}

TEST_F(SameWriterEstimateTest, ComparesLongTextsInAtMostTwentyFivePiecePairs)
{
    std::string fiveThousandWords;
    // Appends an anna1 and ben pair until the blank-separated count reaches 5000, so it overshoots
    // by less than one pair.
    while (countBlankSeparatedWords(fiveThousandWords) < 5000)
        fiveThousandWords += anna1 + "\r\n" + ben + "\r\n";
    std::string thirtyThousandWords;
    for (int i = 0; i < 6; ++i)
        thirtyThousandWords += fiveThousandWords;
    const SameWriterModel& model = analyzer->sameWriterEstimator().model();
    // Against the short anna, each piece of the 5000-word text makes one pair. Against the
    // 30000-word text, the pairs stop at model.mostPiecePairs. The ASSERT_GE ensures the first
    // check compares several pieces.
    const int pieces
        = static_cast<int>(prepareSameWriterText(*analyzer, fiveThousandWords, *dictionary).sketch.pieces.size());
    ASSERT_GE(pieces, 4);
    EXPECT_EQ(estimateSameWriter(*analyzer, fiveThousandWords, anna, *dictionary).piecePairs, pieces);
    EXPECT_EQ(estimateSameWriter(*analyzer, fiveThousandWords, thirtyThousandWords, *dictionary).piecePairs,
        model.mostPiecePairs);
}

TEST_F(SameWriterEstimateTest, IdenticalTextsScoreHigh)
{
    const SameWriterEstimate same = estimateSameWriter(*analyzer, anna, anna, *dictionary);
    ASSERT_EQ(same.state, EstimateState::Estimate);
    EXPECT_GT(*same.probability, 0.8);
}

TEST_F(SameWriterEstimateTest, CannotTellBelowTheModelsLength)
{
    // The threshold is read from the analyzer's own model, so the test follows the model file. The
    // two ASSERTs make sure anna lies above it and anna1 below it, else the loop would prove
    // nothing.
    const int length = analyzer->sameWriterEstimator().model().cannotTellBelowWords;
    ASSERT_GT(countBlankSeparatedWords(anna), length);
    ASSERT_LT(countBlankSeparatedWords(anna1), length);
    // Either text short is enough; even identical texts get no number.
    for (const auto& [first, second] :
        {std::pair{&anna1, &anna}, std::pair{&anna, &anna1}, std::pair{&anna1, &anna1}}) {
        const SameWriterEstimate estimate = estimateSameWriter(*analyzer, *first, *second, *dictionary);
        EXPECT_EQ(estimate.state, EstimateState::CannotTell);
        EXPECT_FALSE(estimate.probability);
        // shorterWords is the smaller word count, which is anna1's in every pair, even when anna1
        // is compared with itself.
        EXPECT_EQ(estimate.shorterWords, countBlankSeparatedWords(anna1));
        EXPECT_NE(estimate.cannotTellReason.find("below " + std::to_string(length) + " words"), std::string::npos)
            << estimate.cannotTellReason;
        EXPECT_TRUE(estimate.reliability.empty());
        EXPECT_TRUE(estimate.reasons.empty());
    }
}

TEST_F(SameWriterEstimateTest, CannotTellTextsTheRulesRefuse)
{
    // 400 repetitions of two made-up tokens give 800 words; the reason checked here is the
    // language refusal, not the length.
    std::string text;
    for (int i = 0; i < 400; ++i)
        text += "qzxv wrrkt ";
    const std::string& notEnglish = text;
    // Refused against an English text and against itself: one refused text is enough to get no
    // number.
    for (const std::string* other : {&anna, &notEnglish}) {
        const SameWriterEstimate estimate = estimateSameWriter(*analyzer, notEnglish, *other, *dictionary);
        EXPECT_EQ(estimate.state, EstimateState::CannotTell);
        EXPECT_FALSE(estimate.probability);
        EXPECT_NE(estimate.cannotTellReason.find("not English"), std::string::npos) << estimate.cannotTellReason;
    }
}

TEST(SameWriterReliability, StatesTheBandsShareOfOneWriterProblems)
{
    // The fields are lowerPercent, problems and sameWriter. For example, 51 of 59 is 86.4%,
    // printed 86%, and 9 of 44 is 20.45%, printed 20%. Five problems give a share and four give
    // the too-few sentence.
    const struct {
        ReliabilityBand band;
        const char* expected;
    } cases[] = {
        {{70, 59, 51}, "of training problems given 70-80%, 86% were by one writer"},
        {{90, 5, 5}, "of training problems given 90-100%, 100% were by one writer"},
        {{20, 44, 9}, "of training problems given 20-30%, 20% were by one writer"},
        {{40, 8, 0}, "of training problems given 40-50%, 0% were by one writer"},
        {{0, 4, 0}, "too few training problems were given 0-10% (4) to say how often such an estimate is right"},
        {{80, 0, 0}, "too few training problems were given 80-90% (0) to say how often such an estimate is right"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(reliabilityStatement(c.band), c.expected);
}

TEST(SameWriterReliability, PutsEachEstimateInItsTenPerCentBand)
{
    // bandOf takes the tenth below the probability and caps it at 90: 0.0999 gives 0, 0.29 gives
    // 20, 0.7999 gives 70, and 1.0 would give 100 but stays at 90.
    const SameWriterEstimator estimator(SameWriterModel::builtIn());
    const struct {
        double probability;
        int lowerPercent;
    } cases[] = {{0.0, 0}, {0.0999, 0}, {0.1, 10}, {0.29, 20}, {0.7, 70}, {0.7999, 70}, {0.95, 90}, {1.0, 90}};
    for (const auto& c : cases)
        EXPECT_EQ(estimator.bandOf(c.probability).lowerPercent, c.lowerPercent) << c.probability;
}

} // namespace
} // namespace quendry
