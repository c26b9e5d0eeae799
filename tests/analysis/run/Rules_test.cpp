/*
 * Pins down each comparison rule by feeding it two hand-built TextProfiles and checking the points
 * it returns. Small builders each fill only the fields one rule reads, leaving the rest of the
 * profile at its defaults. expectCases runs a list of first, second and expected values through
 * any rule and labels failures with the case's description. Most rules are checked in both orders
 * and at the edges of their bands, so the numbers fix where each penalty starts, how fast it grows
 * and where it stops. A last test ties the term table's reward and penalty reasons to the signs
 * each term can take.
 */
#include "analysis/run/ComparisonResult.h"
#include "analysis/run/Rules.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string_view>

namespace quendry {
namespace {

using Rule = std::function<std::int32_t(const TextProfile&, const TextProfile&)>;

// One row of a rule table: the two profiles in the order the rule receives them and the exact
// points expected; the description is only printed when the check fails.
struct RuleCase {
    const char* description;
    TextProfile first;
    TextProfile second;
    std::int32_t expected;
};

// Runs every case through the same rule so one test covers a rule's whole range; EXPECT_EQ only
// records a failure, so the remaining cases still run.
void expectCases(const Rule& rule, std::initializer_list<RuleCase> cases)
{
    for (const RuleCase& c : cases)
        EXPECT_EQ(rule(c.first, c.second), c.expected) << c.description;
}

// Builds a profile whose only nonzero counts are the three marks, so each mark rule can be shown
// to read its own count and ignore the others.
TextProfile marks(std::int32_t exclamations, std::int32_t colons, std::int32_t semicolons)
{
    TextProfile p;
    p.characters.exclamationCount = exclamations;
    p.characters.colonCount = colons;
    p.characters.semicolonCount = semicolons;
    return p;
}

TEST(Rules, equalUseRulesRewardTheRarerUse)
{
    // The expectations fit six points per use of the rarer mark: 3 against 12 gives 18, and 7
    // against 7 gives 42, which is also the most, as 9 against 8 would give 48. A text without the
    // mark earns nothing.
    expectCases(exclamationPoints,
        {
            {"3 and 12", marks(3, 0, 0), marks(12, 0, 0), 18},
            {"9 and 8, capped", marks(9, 0, 0), marks(8, 0, 0), 42},
            {"7 and 7", marks(7, 0, 0), marks(7, 0, 0), 42},
            {"0 and 5", marks(0, 0, 0), marks(5, 0, 0), 0},
        });
    // Colons earn fifteen per use of the rarer count with no upper limit: 4 and 4 give 60, 10 and
    // 20 give 150.
    expectCases(colonPoints,
        {
            {"4 and 4", marks(0, 4, 0), marks(0, 4, 0), 60},
            {"10 and 20, no cap", marks(0, 10, 0), marks(0, 20, 0), 150},
            {"0 and 5", marks(0, 0, 0), marks(0, 5, 0), 0},
        });
    // Semicolons also earn fifteen per use of the rarer count, 2 and 5 giving 30; the last case
    // shows the rule reads no colon count.
    expectCases(semicolonPoints,
        {
            {"0 and 5", marks(0, 0, 0), marks(0, 0, 5), 0},
            {"2 and 5", marks(0, 0, 2), marks(0, 0, 5), 30},
            {"colons do not count", marks(0, 4, 0), marks(0, 4, 0), 0},
        });
}

// Sets only the word and sentence counts, so words per sentence is their quotient: 100 over 10 and
// 50 over 5 are both 10.
TextProfile sentences(std::int32_t words, std::int32_t sentenceCount)
{
    TextProfile p;
    p.characters.wordCount = words;
    p.sentenceCount = sentenceCount;
    return p;
}

TEST(Rules, sentenceLengthComparesWordsPerSentence)
{
    // The ratio is larger over smaller whatever the order, as the 2.5 and 5 cases show. A ratio of
    // 1 or 1.05 earns 10, 1.1 and 1.2 earn nothing, and from 2 the penalty starts at 15 and grows
    // 5 per half step (3 gives -25, 5.5 and 5.99 give -50); from 6 it is a flat -60. A text with
    // no sentence yields 0 instead of a division by zero.
    expectCases(sentenceLengthPoints,
        {
            {"10 and 10 words per sentence", sentences(100, 10), sentences(50, 5), 10},
            {"ratio 1.05", sentences(105, 10), sentences(100, 10), 10},
            {"ratio 1.1", sentences(110, 10), sentences(100, 10), 0},
            {"12 and 10", sentences(120, 10), sentences(100, 10), 0},
            {"ratio 2", sentences(200, 10), sentences(100, 10), -15},
            {"ratio 2.5", sentences(100, 4), sentences(100, 10), -20},
            {"30 and 10", sentences(300, 10), sentences(100, 10), -25},
            {"ratio 3.5", sentences(350, 10), sentences(100, 10), -30},
            {"ratio 4", sentences(400, 10), sentences(100, 10), -35},
            {"ratio 4.5", sentences(450, 10), sentences(100, 10), -40},
            {"ratio 5", sentences(100, 10), sentences(500, 10), -45},
            {"ratio 5.5", sentences(550, 10), sentences(100, 10), -50},
            {"ratio 5.99", sentences(599, 10), sentences(100, 10), -50},
            {"ratio 6", sentences(600, 10), sentences(100, 10), -60},
            {"ratio 50", sentences(5000, 10), sentences(100, 10), -60},
            {"a text without a sentence", sentences(300, 0), sentences(100, 10), 0},
            {"the other text without a sentence", sentences(300, 10), sentences(100, 0), 0},
        });
}

// Gives the profile its word count and a number of distinct unknown words; only the list's size
// matters, so the words are numbered placeholders.
TextProfile unknown(std::int32_t words, std::size_t unknownCount)
{
    TextProfile p;
    p.characters.wordCount = words;
    for (std::size_t i = 0; i < unknownCount; ++i)
        p.unknownWords.push_back("WORD" + std::to_string(i));
    return p;
}

TEST(Rules, unknownWordRateComparesWordsPerUnknownWord)
{
    // The first case expects 0 although 100 and about 3.3 words per unknown word differ
    // thirtyfold, which its description ties to the counts being two apart. Otherwise the penalty
    // is the same in either order and grows 5 points per half step of the ratio: 3 gives -15, 5
    // gives -35, 9.25 gives -75 and 9.5 gives -80, so part of a half step counts for nothing.
    expectCases(unknownWordRatePoints,
        {
            {"counts differ by 2", unknown(500, 5), unknown(10, 3), 0},
            {"200 words, 4 unknown, against 100 words, none", unknown(200, 4), unknown(100, 0), -10},
            {"the same, swapped", unknown(100, 0), unknown(200, 4), -10},
            {"ratio just below 2.5", unknown(201, 4), unknown(100, 0), 0},
            {"ratio 3", unknown(120, 4), unknown(100, 10), -15},
            {"ratio 4.5", unknown(180, 4), unknown(100, 10), -30},
            {"ratio 5", unknown(200, 4), unknown(100, 10), -35},
            {"ratio 6.5", unknown(260, 4), unknown(100, 10), -50},
            {"ratio 9.25", unknown(370, 4), unknown(100, 10), -75},
            {"ratio 9.5", unknown(380, 4), unknown(10, 1), -80},
            {"equal rates", unknown(100, 5), unknown(200, 10), 0},
        });
}

TextProfile symbols(std::int32_t words, std::int32_t otherSymbols)
{
    TextProfile p;
    p.characters.wordCount = words;
    p.characters.otherSymbolCount = otherSymbols;
    return p;
}

TEST(Rules, otherSymbolRateComparesWordsPerSymbol)
{
    // With no symbol in either text nothing is taken. Two symbols in 80 words against none cost
    // nothing, but twenty cost the full 100. When both use them, a ratio of 4 costs 30 and each
    // whole step 5 more, up to 75 at 13; 13.9 still costs 75 and 14 jumps to 100.
    expectCases(otherSymbolRatePoints,
        {
            {"neither text has one", symbols(80, 0), symbols(60, 0), 0},
            {"80 words, 2 symbols, against 60, none", symbols(80, 2), symbols(60, 0), 0},
            {"80 words, 20 symbols, against 60, none", symbols(80, 20), symbols(60, 0), -100},
            {"ratio 4", symbols(40, 10), symbols(40, 40), -30},
            {"ratio 5", symbols(40, 8), symbols(40, 40), -35},
            {"ratio 13", symbols(130, 10), symbols(10, 10), -75},
            {"ratio 13.9", symbols(139, 10), symbols(10, 10), -75},
            {"ratio 14", symbols(140, 10), symbols(10, 10), -100},
        });
}

// Emoticons are counted against word tokens, not against the word count the other rate rules use.
TextProfile emoticons(std::int32_t tokens, std::int32_t emoticonCount)
{
    TextProfile p;
    p.characters.wordTokenCount = tokens;
    p.emoticonCount = emoticonCount;
    return p;
}

TEST(Rules, emoticonRateComparesWordTokensPerEmoticon)
{
    // Below a ratio of 4 nothing is taken; from there it is 5 points per whole step, so 4 gives
    // -20, 19 gives -95 and 20 gives -100. The ratio 20 case puts the sparser text first, showing
    // the order does not matter.
    expectCases(emoticonRatePoints,
        {
            {"no emoticon in either text", emoticons(100, 0), emoticons(10, 0), 0},
            {"100 tokens, 5 emoticons, against 90, none", emoticons(100, 5), emoticons(90, 0), -25},
            {"ratio 3.9", emoticons(39, 10), emoticons(10, 10), 0},
            {"ratio 4", emoticons(40, 10), emoticons(10, 10), -20},
            {"ratio 19", emoticons(190, 10), emoticons(10, 10), -95},
            {"ratio 20", emoticons(10, 10), emoticons(200, 10), -100},
            {"both use them alike", emoticons(100, 5), emoticons(40, 2), 0},
        });
}

// Each capital word is listed once with a count of 1, so the list's size and the total of its
// counts agree.
TextProfile caps(std::int32_t tokens, std::size_t capsCount)
{
    TextProfile p;
    p.characters.wordTokenCount = tokens;
    for (std::size_t i = 0; i < capsCount; ++i) {
        p.capsWords.push_back({"CAPS" + std::to_string(i), 1});
    }
    return p;
}

TEST(Rules, capsWordRateComparesWordTokensPerCapitalWord)
{
    // A single capital word on one side is not enough to count. When neither text has one, the
    // token counts alone decide: 200 against 40 costs 25, 100 against 90 nothing. When both use
    // them, a ratio of 10 costs 50 while 3.99 still costs nothing.
    expectCases(capsWordRatePoints,
        {
            {"1 and 0 capital words", caps(1000, 1), caps(10, 0), 0},
            {"0 and 1 capital words", caps(10, 0), caps(1000, 1), 0},
            {"0 and 0 with 200 and 40 tokens", caps(200, 0), caps(40, 0), -25},
            {"0 and 0 with 100 and 90 tokens", caps(100, 0), caps(90, 0), 0},
            {"2 and 0", caps(100, 2), caps(160, 0), -20},
            {"ratio 10", caps(100, 10), caps(100, 1), -50},
            {"ratio 3.99", caps(399, 100), caps(1, 1), 0},
        });
}

// Sets the token count with both one-sided habits, so a case can fill one and show that the other
// rule ignores it.
TextProfile starts(std::int32_t tokens, std::int32_t lowercaseStarts, std::int32_t phrases)
{
    TextProfile p;
    p.characters.wordTokenCount = tokens;
    p.lowercaseSentenceStarts = lowercaseStarts;
    p.phraseCount = phrases;
    return p;
}

TEST(Rules, oneSidedRulesPenaliseAHabitOnlyOneTextShows)
{
    // A penalty needs at least two lowercase starts in one text and none in the other, and the
    // tokens counted are those of the text showing the habit. With r the tokens per lowercase
    // start, r 40 and 18 cost 20, 17.5 and 12 cost 25, 8 costs 35 and 7.5 costs 40, so the denser
    // the habit the larger the penalty.
    expectCases(lowercaseStartPoints,
        {
            {"3 and 0 in 120 tokens", starts(120, 3, 0), starts(50, 0, 0), -20},
            {"0 and 3 in 120 tokens, the second text's count", starts(50, 0, 0), starts(120, 3, 0), -20},
            {"3 and 1", starts(120, 3, 0), starts(50, 1, 0), 0},
            {"1 and 0, below the minimum", starts(120, 1, 0), starts(50, 0, 0), 0},
            {"2 and 0, 36 tokens: r 18", starts(36, 2, 0), starts(50, 0, 0), -20},
            {"r 17.5", starts(35, 2, 0), starts(50, 0, 0), -25},
            {"r 12", starts(24, 2, 0), starts(50, 0, 0), -25},
            {"r 8", starts(16, 2, 0), starts(50, 0, 0), -35},
            {"r 7.5", starts(15, 2, 0), starts(50, 0, 0), -40},
            {"phrases do not count", starts(50, 0, 9), starts(50, 0, 0), 0},
        });
    // Phrases follow the same one-sided scheme with their own bands: two are below the minimum, 10
    // in 60 tokens (r 6) cost 40, 3 in 60 (r 20) cost 20, and use in both texts costs nothing.
    expectCases(phraseRatePoints,
        {
            {"0 and 2, below the minimum", starts(60, 0, 0), starts(60, 0, 2), 0},
            {"0 and 10 in 60 tokens", starts(500, 0, 0), starts(60, 0, 10), -40},
            {"3 and 0 in 60 tokens", starts(60, 0, 3), starts(500, 0, 0), -20},
            {"both use phrases", starts(60, 0, 3), starts(60, 0, 30), 0},
        });
}

TextProfile withRuns(std::int32_t words, CountedTexts runs)
{
    TextProfile p;
    p.characters.wordCount = words;
    p.characters.symbolRuns = std::move(runs);
    // indexProfile runs after the runs are set, with no text; the cases rely on the runs still
    // being there afterwards.
    indexProfile(p, "");
    return p;
}

TEST(Rules, unsharedSymbolRunsArePenalisedRunByRun)
{
    // A run seen at least three times in one text and never in the other costs points by that
    // text's words per run, and the costs of several runs add: four uses in 100 words cost 20,
    // three in 30 words cost 35. Two uses are free, a run in both texts is free however uneven,
    // and runs match only whole, so a longer run of the same mark is a different run.
    expectCases(unsharedSymbolRunPoints,
        {
            {"?! four times in 100 words, never in the other", withRuns(100, {{"?!", 4}}), withRuns(100, {}), -20},
            {"used twice", withRuns(100, {{"?!", 2}}), withRuns(100, {}), 0},
            {"present in both", withRuns(100, {{"?!", 40}}), withRuns(100, {{"..", 1}, {"?!", 1}}), 0},
            {"the second text's run, with its word count", withRuns(100, {{"...", 1}}), withRuns(30, {{"!!", 3}}), -35},
            {"two runs in both directions", withRuns(60, {{"!!", 3}, {"...", 10}}), withRuns(60, {{"??", 5}}),
                -20 - 40 - 25},
            {"another run does not match", withRuns(100, {{"!!!", 4}}), withRuns(100, {{"!!", 1}}), -20},
        });
}

// Builds a profile from the content alone, as indexProfile reads it, for rules that look at the
// characters themselves.
TextProfile text(std::string content)
{
    TextProfile p;
    indexProfile(p, content);
    return p;
}

TEST(Rules, ampersandRewardsTwoTextsThatUseIt)
{
    // An ampersand inside a word counts, as R&D shows; both texts must use one to earn the 15
    // points.
    expectCases(ampersandPoints,
        {
            {"both", text("salt & pepper"), text("R&D"), 15},
            {"one", text("salt & pepper"), text("salt and pepper"), 0},
            {"neither", text("a"), text("b"), 0},
        });
}

TEST(Rules, plainCharsetRewardsTextsOfLettersDigitsAndPlainMarks)
{
    // Both texts must be plain for the 15 points. Letters, digits, spaces, CR LF line ends and the
    // marks , ? . - pass, while one apostrophe, exclamation mark, tab or byte above 127 in either
    // text loses the reward.
    expectCases(plainCharsetPoints,
        {
            {"plain", text("Call me at 9, ok?\r\nWell-known. Yes."), text("Fine - see you"), 15},
            {"an apostrophe", text("Don't"), text("Fine"), 0},
            {"an exclamation mark in the second", text("Fine"), text("Fine!"), 0},
            {"a tab", text("a\tb"), text("Fine"), 0},
            {"a letter above 127", text("caf\xE9"), text("Fine"), 0},
        });
}

// Sets the list of special characters directly, each as a one-byte string.
TextProfile specials(StringList chars)
{
    TextProfile p;
    p.characters.specialChars = std::move(chars);
    return p;
}

TEST(Rules, specialCharactersRewardTwoTextsThatUseThem)
{
    // A character both lists share earns 10 however many others they hold, two lists with only
    // different characters earn 5, and an empty list on either side earns nothing.
    expectCases(specialCharPoints,
        {
            {"both use the section sign", specials({"\xA7"}), specials({"\xA7"}), 10},
            {"one of several shared", specials({"\xA4", "\xA7"}), specials({"\xA7", "\xB0"}), 10},
            {"section sign against currency sign", specials({"\xA7"}), specials({"\xA4"}), 5},
            // The lists hold a character once whatever its case, and so compare them.
            {"S with caron in either case", specials({"\x8A"}), specials({"\x9A"}), 10},
            {"oe ligature in either case", specials({"\x9C"}), specials({"\x8C"}), 10},
            {"one text without", specials({"\xA7"}), specials({}), 0},
            {"neither", specials({}), specials({}), 0},
        });
}

TextProfile lowercaseI(bool flag)
{
    TextProfile p;
    p.characters.lowercaseIFlag = flag;
    return p;
}

TEST(Rules, lowercaseIComparesTheFlags)
{
    // Both flags set earn 20, one alone costs 15 whichever side it is on, and neither leaves the
    // score unchanged.
    expectCases(lowercaseIPoints,
        {
            {"both", lowercaseI(true), lowercaseI(true), 20},
            {"first only", lowercaseI(true), lowercaseI(false), -15},
            {"second only", lowercaseI(false), lowercaseI(true), -15},
            {"neither", lowercaseI(false), lowercaseI(false), 0},
        });
}

TEST(Rules, sharedUnknownWordsRewardByHowManyTheTextsShare)
{
    // The points rise by 10, then by 20 per shared word, and stay at 50 from three shared words
    // on, as seven shows.
    const struct {
        std::size_t count;
        std::int32_t expected;
    } cases[] = {{0, 0}, {1, 10}, {2, 30}, {3, 50}, {7, 50}};
    for (const auto& c : cases)
        EXPECT_EQ(sharedUnknownWordPoints(c.count), c.expected) << c.count;
}

TEST(Rules, everyTermExplainsEachSignItCanTake)
{
    // The terms that can be rewards and those that can be penalties, by name.
    const std::set<std::string_view> rewards{"sharedSymbolRunPoints", "sharedCapsWordPoints", "sharedUnknownWordPoints",
        "commaRatePoints", "contractionPoints", "ampersandPoints", "sentenceLengthPoints", "repeatedSymbolPoints",
        "exclamationPoints", "colonPoints", "semicolonPoints", "lowercaseIPoints", "plainCharsetPoints",
        "hyphenSpacingPoints", "specialCharPoints"};
    const std::set<std::string_view> penalties{"wordLengthPoints", "spaceBeforeMarkPoints", "spaceAfterMarkPoints",
        "commaRatePoints", "contractionPoints", "sentenceLengthPoints", "unknownWordRatePoints",
        "unsharedSymbolRunPoints", "loneSymbolPoints", "lowercaseStartPoints", "otherSymbolRatePoints",
        "lowercaseIPoints", "emoticonRatePoints", "capsWordRatePoints", "phraseRatePoints"};
    // A term may be in both sets, as commaRatePoints is, and then needs both reasons; a term in
    // neither must have both empty, so a new term in the table needs exactly the reasons its signs
    // call for.
    for (const TermInfo& term : termTable()) {
        EXPECT_EQ(!term.rewardReason.empty(), rewards.contains(term.name)) << term.name;
        EXPECT_EQ(!term.penaltyReason.empty(), penalties.contains(term.name)) << term.name;
    }
}

} // namespace
} // namespace quendry
