// The features of the same-writer estimate, on texts whose features are known: a text against
// itself, and against itself written twice.

#include "analysis/estimate/EstimateFeatures.h"
#include "analysis/estimate/SameWriterEstimate.h"
#include "analysis/profile/Windows1252.h"
#include "analysis/run/Analyzer.h"
#include "ExampleText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace quendry {
namespace {

using test::exampleText;
using test::sourceFolder;

// Finds a value by its name's position in sameWriterFeatureNames; an unknown name fails the test
// and yields NaN, so any comparison with it fails as well.
double feature(const FeatureValues& values, std::string_view name)
{
    const auto names = sameWriterFeatureNames();
    const auto found = std::find(names.begin(), names.end(), name);
    EXPECT_NE(found, names.end()) << name;
    return found == names.end() ? NAN : values[static_cast<std::size_t>(found - names.begin())];
}

class EstimateFeaturesTest : public testing::Test {
protected:
    // Every test loads the dictionary from the source folder's data file.
    EstimateFeaturesTest()
        : dictionary(Dictionary::fromFile(sourceFolder() / "data" / "Dct.txt"))
    {
    }

    FeatureValues features(const std::string& first, const std::string& second)
    {
        const FrequentWords& words = analyzer.sameWriterEstimator().frequentWords();
        // Both texts are sketched with the estimator's own frequent words and the same arguments,
        // so only the texts differ.
        const auto result = sameWriterFeatures(analyzer, sketchText(analyzer, first, dictionary, words, 1000),
            sketchText(analyzer, second, dictionary, words, 1000), 25);
        EXPECT_TRUE(result);
        // A missing result has already failed the test; default values are returned so the test
        // can go on.
        return result ? result->values : FeatureValues{};
    }

    const Analyzer analyzer;
    const Dictionary dictionary;
    // A letter with words the dictionary does not know, words in capitals and symbol runs added.
    const std::string text
        = exampleText("anna-1.txt") + "\r\nThe ZORBLAX report?! Send it to qwixler and frobnitz... NASA knows.";
};

TEST_F(EstimateFeaturesTest, ATextAgainstItselfDiffersInNothing)
{
    const FeatureValues values = features(text, text);
    const auto names = sameWriterFeatureNames();
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string_view name = names[i];
        // For identical texts the difference and log-ratio features are exactly zero and the
        // overlap and cosine features one; the other names are checked one by one below.
        if (name.ends_with(".diff") || name.ends_with(".log-ratio")) {
            EXPECT_DOUBLE_EQ(values[i], 0.0) << name;
        } else if (name.ends_with(".overlap") || name.ends_with(".cosine")) {
            EXPECT_NEAR(values[i], 1.0, 1e-12) << name;
        }
    }
    EXPECT_NEAR(feature(values, "word-delta"), 0.0, 1e-6);
    // With the same text on both sides, this is the log of that text's blank-separated word count.
    EXPECT_DOUBLE_EQ(feature(values, "shorter-words.log"), std::log(countBlankSeparatedWords(text)));
    // Zero is the log of 1.
    EXPECT_DOUBLE_EQ(feature(values, "piece-pairs.log"), 0.0);
}

TEST_F(EstimateFeaturesTest, RatesOfWhatNeitherTextUsesDoNotDependOnLength)
{
    // The same text twice over: every rate nearly equal, the length twice.
    const FeatureValues values = features(text, text + "\r\n" + text);
    // Neither text uses these, so their features stay exactly zero although one text is twice as
    // long.
    for (const char* unused : {"emoticons.log-ratio", "ok-words.log-ratio", "emoticons.diff"})
        EXPECT_DOUBLE_EQ(feature(values, unused), 0.0) << unused;
    EXPECT_LT(feature(values, "commas.log-ratio"), 0.05);
    // Doubling the text gives a length log-ratio of about log 2 ≈ 0.693, within 0.01.
    EXPECT_NEAR(feature(values, "length.log-ratio"), std::log(2.0), 0.01);
    EXPECT_NEAR(feature(values, "unknown-words.overlap"), 1.0, 1e-12);
}

} // namespace
} // namespace quendry
