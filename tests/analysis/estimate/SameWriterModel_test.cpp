// The same-writer model file: the built-in model loads, and the parser refuses malformed data with
// a message that names the line and the fault.

#include "analysis/estimate/EstimateFeatures.h"
#include "analysis/estimate/SameWriterModel.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace quendry {
namespace {

// Checks the built-in model: its feature names in sameWriterFeatureNames() order, 150 word norms,
// 1000-word pieces, 25 pairs at most, a positive length threshold, and bands that count over 300
// training problems.
TEST(SameWriterModel, BuiltInModelLoadsWithEveryFeatureWordAndBand)
{
    const SameWriterModel model = SameWriterModel::builtIn();
    ASSERT_EQ(model.features.size(), sameWriterFeatureCount);
    for (std::size_t i = 0; i < model.features.size(); ++i)
        EXPECT_EQ(model.features[i].name, sameWriterFeatureNames()[i]);
    EXPECT_EQ(model.words.size(), 150u);
    EXPECT_EQ(model.pieceWords, 1000);
    EXPECT_EQ(model.mostPiecePairs, 25);
    EXPECT_GT(model.cannotTellBelowWords, 0);
    int problems = 0;
    for (const ReliabilityBand& band : model.bands)
        problems += band.problems;
    EXPECT_GT(problems, 300) << "the bands count the training problems";
}

// A small valid model: every feature, two words, ten bands; one line a vector item.
std::vector<std::string> smallModel()
{
    // Lines starting with # are skipped. The format line must come first after them, as the "no
    // format line first" case shows when removing it leaves piece-words first.
    std::vector<std::string> lines = {"# a comment", "format 1", "piece-words 1000", "most-piece-pairs 25",
        "cannot-tell-below 250", "intercept -0.5"};
    // One line per feature in the engine's order, each with three values; the second value is read
    // as scale.
    for (const std::string_view name : sameWriterFeatureNames())
        lines.push_back("feature " + std::string(name) + " 0.5 2 0.25");
    // Each word line holds the word and two numbers; the second number is read as the deviation.
    lines.push_back("word the 0.05 0.02");
    lines.push_back("word of 0.03 0.01");
    // Ten bands, at 0, 10 … 90. Each has 10 problems, lower / 10 of them by one writer: band 70
    // gives 10 and 7.
    for (int lower = 0; lower < 100; lower += 10)
        lines.push_back("band " + std::to_string(lower) + " 10 " + std::to_string(lower / 10));
    return lines;
}

SameWriterModel parse(const std::vector<std::string>& lines)
{
    // The views point into lines, which stays alive for the whole parse call.
    std::vector<std::string_view> views(lines.begin(), lines.end());
    return SameWriterModel::parse(views);
}

// The line number, from 1, of the first line that starts with `prefix`.
std::size_t lineOf(const std::vector<std::string>& lines, const std::string& prefix)
{
    // Counts lines from 1 and returns 0 when no line starts with the prefix.
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].starts_with(prefix))
            return i + 1;
    return 0;
}

TEST(SameWriterModel, ReadsAValidModel)
{
    const SameWriterModel model = parse(smallModel());
    EXPECT_EQ(model.cannotTellBelowWords, 250);
    EXPECT_DOUBLE_EQ(model.intercept, -0.5);
    EXPECT_DOUBLE_EQ(model.features[3].scale, 2.0);
    ASSERT_EQ(model.words.size(), 2u);
    EXPECT_EQ(model.words[1].word, "of");
    EXPECT_DOUBLE_EQ(model.words[1].deviation, 0.01);
    EXPECT_EQ(model.bands[7].lowerPercent, 70);
    EXPECT_EQ(model.bands[7].sameWriter, 7);
}

TEST(SameWriterModel, ReadsCrLfLinesThroughSplitLines)
{
    std::string text;
    for (const std::string& line : smallModel())
        text += line + "\r\n";
    // splitLines cuts the CR LF text into lines. The word and the band count are read back
    // correctly, so the CRs do not end up in the values.
    const SameWriterModel model = SameWriterModel::parse(splitLines(text));
    EXPECT_EQ(model.words[0].word, "the");
    EXPECT_EQ(model.bands[9].problems, 10);
}

// One malformed-file case: its name, a change applied to a fresh smallModel(), a part of the error
// message, and the prefix of the line the message must name.
struct Malformed {
    const char* what;
    std::function<void(std::vector<std::string>&)> change;
    std::string expected; // a part of the message
    std::string lineOf;   // the message names the line that starts so; empty for a whole-file fault
};

TEST(SameWriterModel, RefusesMalformedDataNamingTheFault)
{
    const std::string firstFeature = "feature " + std::string(sameWriterFeatureNames()[0]);
    const std::string secondFeature = "feature " + std::string(sameWriterFeatureNames()[1]);
    // Builds a change that overwrites the first line starting with prefix; lineOf counts from 1,
    // hence the minus one.
    auto replace = [](const std::string& prefix, const std::string& line) {
        return [prefix, line](std::vector<std::string>& lines) { lines[lineOf(lines, prefix) - 1] = line; };
    };
    // "a feature missing" erases the line just before "word the", the last feature line. "far too
    // many values" gives 8 values, and the message reports only "more than 5". "band 30 2 3"
    // claims 3 one-writer problems out of 2.
    const std::vector<Malformed> cases = {
        {"empty", [](auto& lines) { lines = {"# nothing"}; }, "the file is empty", ""},
        {"no format line first", [](auto& lines) { lines.erase(lines.begin() + 1); }, "must start with \"format 1\"",
            "piece-words"},
        {"another format", replace("format", "format 2"), "format 2 is not known", "format"},
        {"unknown item", [](auto& lines) { lines.push_back("weights 1 2 3"); }, "\"weights\" is not a known item",
            "weights"},
        {"item twice", [](auto& lines) { lines.push_back("intercept 1"); }, "\"intercept\" is given twice", ""},
        {"missing item", [](auto& lines) { lines.erase(lines.begin() + lineOf(lines, "cannot-tell-below") - 1); },
            "cannot-tell-below", ""},
        {"too few values", replace("intercept", "intercept"), "takes 1 value(s), found 0", "intercept"},
        {"too many values", replace("word the", "word the 0.05 0.02 7"), "takes 3 value(s), found 4", "word the"},
        {"far too many values", replace("word the", "word the 1 2 3 4 5 6 7 8"), "takes 3 value(s), found more than 5",
            "word the"},
        {"not a number", replace("intercept", "intercept -0.5x"), "\"-0.5x\" is not a finite number", "intercept"},
        {"not finite", replace("intercept", "intercept nan"), "\"nan\" is not a finite number", "intercept"},
        {"infinite", replace("intercept", "intercept inf"), "\"inf\" is not a finite number", "intercept"},
        {"zero scale", replace(firstFeature, firstFeature + " 0.5 0 0.25"), "must be above 0", firstFeature},
        {"zero deviation", replace("word of", "word of 0.03 0"), "must be above 0", "word of"},
        {"negative length", replace("cannot-tell-below", "cannot-tell-below -5"), "not a whole number of at least 0",
            "cannot-tell-below"},
        {"no pieces", replace("piece-words", "piece-words 0"), "not a whole number of at least 1", "piece-words"},
        {"features out of order", replace(firstFeature, secondFeature + " 0.5 2 0.25"),
            "feature 1 must be \"" + std::string(sameWriterFeatureNames()[0]) + "\"", secondFeature},
        {"a feature missing", [](auto& lines) { lines.erase(lines.begin() + lineOf(lines, "word the") - 2); },
            std::to_string(sameWriterFeatureCount - 1) + " features where the engine computes", ""},
        {"a feature too many",
            [](auto& lines) { lines.insert(lines.begin() + lineOf(lines, "word the") - 1, "feature extra 0 1 0"); },
            "one feature too many", ""},
        {"a word twice", [](auto& lines) { lines.push_back("word the 0.05 0.02"); }, "\"the\" is given twice", ""},
        {"no words",
            [](auto& lines) { std::erase_if(lines, [](const std::string& l) { return l.starts_with("word "); }); },
            "no word lines", ""},
        {"a band out of place", replace("band 30", "band 40 10 3"), "band 4 must start at 30, found 40", "band 40"},
        {"more one-writer problems than problems", replace("band 30", "band 30 2 3"), "more problems by one writer",
            "band 30"},
        {"a band missing", [](auto& lines) { lines.pop_back(); }, "9 bands where there must be 10", ""},
        {"a band too many", [](auto& lines) { lines.push_back("band 100 1 1"); }, "more than 10 bands", "band 100"},
    };
    // A parse that returns is a failure. A SameWriterModelError is checked for its message; any
    // other exception leaves the try and fails the test.
    for (const Malformed& c : cases) {
        std::vector<std::string> lines = smallModel();
        c.change(lines);
        try {
            parse(lines);
            ADD_FAILURE() << c.what << ": accepted";
        } catch (const SameWriterModelError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find(c.expected), std::string::npos) << c.what << ": " << message;
            if (!c.lineOf.empty()) {
                // The expected line number is looked up in the changed lines, so lines inserted or
                // erased by the case move it.
                EXPECT_NE(message.find("line " + std::to_string(lineOf(lines, c.lineOf)) + ":"), std::string::npos)
                    << c.what << ": " << message;
            }
        }
    }
}

TEST(SameWriterModel, WordNormsAreReadWithoutTheRest)
{
    const std::vector<std::string_view> lines
        = {"# words only", "word and 0.03 0.01", "band 0 1 1", "word to 0.02 0.005"};
    // Only word lines are taken. The comment line and the band line are skipped, and no format
    // line or other item is needed.
    const std::vector<WordNorm> words = parseWordNorms(lines);
    ASSERT_EQ(words.size(), 2u);
    EXPECT_EQ(words[0].word, "and");
    EXPECT_DOUBLE_EQ(words[1].deviation, 0.005);
}

} // namespace
} // namespace quendry
