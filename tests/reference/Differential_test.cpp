// The engine's fast steps against the plain ones, on generated inputs built from small alphabets
// that provoke each rule, and on pieces of real novels (or of the repository's own prose where the
// corpus is missing).

#include "ReferenceEngine.h"
#include "reference/ReferenceRun.h"

#include "analysis/features/Contractions.h"
#include "analysis/features/Habits.h"
#include "analysis/features/Phrases.h"
#include "analysis/lists/ReferenceLists.h"
#include "analysis/profile/Emoticons.h"
#include "analysis/profile/Normaliser.h"
#include "analysis/profile/RepeatedMarks.h"
#include "analysis/profile/Sentences.h"
#include "analysis/profile/Windows1252.h"
#include "analysis/run/Analyzer.h"
#include "analysis/run/Comparison.h"
#include "analysis/run/ProgressListener.h"
#include "analysis/run/Rules.h"
#include "reference/TwoTextComparison.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>

namespace quendry {
namespace {

// Reads the case count from the QUENDRY_DIFFERENTIAL_CASES environment variable and falls back to
// 400. A value atoi cannot read, or any value below 1, becomes 1, so every loop still runs at
// least once per factor. The loops call this on each pass, so the variable is read again every
// time.
int casesPerFamily()
{
    if (const char* value = std::getenv("QUENDRY_DIFFERENTIAL_CASES"))
        return std::max(1, std::atoi(value));
    return 400;
}

// Texts glued together from pieces picked at random.
class Generator {
public:
    // A fixed seed makes the sequence, and so every generated text, the same on every run.
    explicit Generator(std::uint32_t seed)
        : m_random(seed)
    {
    }
    // The piece count is drawn from 0 to maxPieces inclusive, so an empty text is one of the
    // cases. Pieces may repeat. The list must not be empty, because the pick range ends at size
    // minus one.
    std::string text(const std::vector<std::string>& pieces, int maxPieces)
    {
        std::uniform_int_distribution<int> length(0, maxPieces);
        std::uniform_int_distribution<std::size_t> pick(0, pieces.size() - 1);
        std::string out;
        for (int n = length(m_random); n > 0; --n)
            out += pieces[pick(m_random)];
        return out;
    }
    // Both bounds are inclusive: number(0, 3) can return 0, 1, 2 or 3.
    int number(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_random); }

private:
    std::mt19937 m_random;
};

// Escapes CR and LF so that a failing input prints on one line in the assertion message. Every
// other byte, including bytes above 127, passes through unchanged.
std::string printable(std::string_view text)
{
    std::string out;
    for (const char c : text) {
        if (c == '\r')
            out += "\\r";
        else if (c == '\n')
            out += "\\n";
        else
            out += c;
    }
    return out;
}

// Case variants of ok, fragments of links and mail addresses, both line-break forms, and
// abbreviations with inner periods, so that every normalising rule meets its neighbours.
const std::vector<std::string> normaliserPieces = {"a", "b", "A", "o", "k", "ok", "OK", " ", " ", ".", "@", "/", "\r\n",
    "\n", "http", "HtTp", "www", "co", ".uk/", "x.com/", "ooo", "kk", "e.g.", " J.", "(", "1"};

// Each family has its own fixed seed, so a failing input comes back on every run, and the message
// prints it with its line breaks escaped.
TEST(Differential, normaliser)
{
    Generator generate(1);
    for (int i = 0; i < casesPerFamily() * 5; ++i) {
        const std::string input = generate.text(normaliserPieces, 24);
        // Both the normalised text and the ok count must match. The text is checked first, so a
        // count mismatch is reported only on texts that already agree.
        const NormalisedText fast = normaliseText(input);
        const reference::Normalised plain = reference::normaliseText(input);
        ASSERT_EQ(fast.text, plain.text) << printable(input);
        ASSERT_EQ(fast.okCount, plain.okCount) << printable(input);
    }
}

// Entries overlap on purpose: ")" ends ":)" and ":-)", and "cat" and "oj" are in both lists, so
// the order in which matches are taken matters.
const StringList smallEmoticons = {":-)", ":)", ";)", "ok", ")", "oj", "cat"};
const StringList smallEmoticonWords = {"coffee", "cat", "oj", "ta"};
// Adds lone pieces of emoticons, doubled spaces, a byte above 127 and CRLF, so that partial
// matches and their surroundings appear at every offset.
const std::vector<std::string> emoticonPieces
    = {":-)", ":", "-", ")", ";", "ok", ".", "!", "?", " ", "  ", "coffee", "cat", "oj", "ta", "x", "\x92", "\r\n"};

TEST(Differential, emoticons)
{
    Generator generate(2);
    const ReferenceLists lists = builtInReferenceLists();
    const EmoticonPatterns builtInPatterns(lists.emoticons, lists.emoticonWords);
    const EmoticonPatterns smallPatterns(smallEmoticons, smallEmoticonWords);
    // Even cases use the built-in lists and odd cases use the small ones. The fast side takes
    // patterns prepared once, and the plain side takes the raw lists.
    for (int i = 0; i < casesPerFamily() * 3; ++i) {
        const std::string input = generate.text(emoticonPieces, 30);
        const bool builtIn = i % 2 == 0;
        const StringList& emoticons = builtIn ? lists.emoticons : smallEmoticons;
        const StringList& words = builtIn ? lists.emoticonWords : smallEmoticonWords;
        // Both counters receive their text by reference and may change it, so each gets its own
        // copy of the input, and the copies must end up equal.
        std::string fastText = input;
        std::string plainText = input;
        // The starting ok count is drawn from 0 to 3 and given to both sides unchanged.
        const int ok = generate.number(0, 3);
        ASSERT_EQ(countEmoticons(fastText, ok, builtIn ? builtInPatterns : smallPatterns),
            reference::countEmoticons(plainText, ok, emoticons, words))
            << printable(input);
        ASSERT_EQ(fastText, plainText) << printable(input);
    }
}

TEST(Differential, sentences)
{
    Generator generate(3);
    // Runs of one to three periods, doubled marks, lowercase and capital starts, a digit, an
    // underscore and abbreviations with periods: the cases that decide where a sentence ends.
    const std::vector<std::string> pieces
        = {"a", "b", "B", " ", "  ", ".", "..", "...", "!", "?", "!!", "??", "\r\n", "1", "_", "mr.", "e.g.", "Then"};
    for (int i = 0; i < casesPerFamily() * 3; ++i) {
        const std::string input = generate.text(pieces, 30);
        ASSERT_EQ(countSentences(input), reference::countSentences(input)) << printable(input);
    }
}

// A '#'-delimited word list with a two-word entry, line breaks and an empty entry between two '#'.
// The plain classifier searches this text itself, while the fast side builds a Dictionary from it.
const char* const smallDictionary = "#THE#CAT#PLAY#GO#STUDY#DOG#BREAK#RUN#I#A#DON'T#\r\n#sat on#\r\n\r\n##";
// Each name is wrapped in '#', the form the plain classifier searches for. One is lowercase, so
// matching by case is tested.
const StringList smallNames = {"#Tom#", "#ann#", "#Jess#"};

// Compares the fields that both the character pass and the classifier fill. Only the first 300
// characters of the input go into each message. The fast side keeps only a count of unrecognised
// words, while the plain side lists them, so the count is checked against the list's size.
void expectSameProfile(const CharacterProfile& fast, const WordLists& fastWords, const CharacterProfile& plain,
    const reference::WordLists& plainWords, const std::string& input)
{
    const std::string where = printable(input.substr(0, 300));
    ASSERT_EQ(fast.wordCount, plain.wordCount) << where;
    ASSERT_EQ(fast.wordTokenCount, plain.wordTokenCount) << where;
    ASSERT_EQ(fast.letterCount, plain.letterCount) << where;
    ASSERT_EQ(fast.otherSymbolCount, plain.otherSymbolCount) << where;
    ASSERT_EQ(fast.commaCount, plain.commaCount) << where;
    ASSERT_EQ(fast.periodCount, plain.periodCount) << where;
    ASSERT_EQ(fast.questionMarkCount, plain.questionMarkCount) << where;
    ASSERT_EQ(fast.periodSpaceCount, plain.periodSpaceCount) << where;
    ASSERT_EQ(fast.spacePeriodCount, plain.spacePeriodCount) << where;
    ASSERT_EQ(fast.lowercaseIFlag, plain.lowercaseIFlag) << where;
    ASSERT_EQ(fast.specialChars, plain.specialChars) << where;
    ASSERT_EQ(fast.symbolRuns, plain.symbolRuns) << where;
    ASSERT_EQ(fastWords.unrecognisedWordCount, static_cast<std::int32_t>(plainWords.unrecognisedWords.size())) << where;
    ASSERT_EQ(fastWords.unknownWords, plainWords.unknownWords) << where;
    ASSERT_EQ(fastWords.capsWords, plainWords.capsWords) << where;
}

TEST(Differential, characterPassAndClassifier)
{
    Generator generate(4);
    // Possessives, all-caps words, an apostrophe-only token, a decimal number, bytes in the
    // special range, emoticons and a CR, so that every counter and every classifier outcome is
    // reached.
    const std::vector<std::string> pieces
        = {"tom ", "Toms ", "TOM'S ", "the ", "cats ", "played ", "studies ", "dog's ", "NASA ", "coffeebreak ",
            "running ", "xyz ", "Xyz ", "zzq ", "smile ", ":-) ", "' ", "'' ", "ann", "jesse ", "a", "e", "i ", "!!",
            "?!", "...", ";)", ", ", ". ", "\r", "3.5", "\x8a", "\x9a", "\xa7", "SAT ", "catcat ", "oj ", "DON'T "};
    const Dictionary dictionary = Dictionary::fromText(smallDictionary);
    // The fast names dictionary comes through ReferenceData from lists that hold only smallNames,
    // while the plain classifier takes smallNames directly.
    const Dictionary names = ReferenceData(ReferenceLists{{}, {}, smallNames, {}}).names;
    const EmoticonKeywords emoticonKeywords(smallEmoticons);
    ProgressListener silent;
    for (int i = 0; i < casesPerFamily() * 3; ++i) {
        const std::string input = generate.text(pieces, 40);
        // Both classifiers are built anew for each input, so the lists they collect belong to that
        // input alone.
        WordClassifier classifier(dictionary, names, emoticonKeywords);
        const CharacterProfile fast = profileCharacters(input, classifier, silent);
        reference::Classifier plainClassifier(smallDictionary, smallNames, smallEmoticons);
        const CharacterProfile plain = reference::profileCharacters(input, plainClassifier);
        expectSameProfile(fast, classifier.lists(), plain, plainClassifier.lists, input);
    }
}

TEST(Differential, phrases)
{
    Generator generate(5);
    // Entries with doubled and tripled inner spaces, an uppercase duplicate "IN", a one-letter "a"
    // and the nested "b a b" run through the path used when entries contain pairs of spaces.
    const std::vector<std::string> pieces
        = {"give", "in", "for", "example", "a", "b", " ", "  ", "   ", ".", "\r\n", "GIVE", "forgive"};
    const StringList phrases
        = {"give in", "in", "for example", "a b", "give", "b a b", "IN", "a  b", "a", "give   in", "b  a   b"};
    for (int i = 0; i < casesPerFamily() * 3; ++i) {
        const std::string input = generate.text(pieces, 30);
        ASSERT_EQ(countPhrases(input, phrases), reference::countPhrases(input, phrases)) << printable(input);
    }
}

// Without pairs of spaces in the entries the count runs on the text with its space runs collapsed,
// which is upper-cased and searched eight characters at a time: the pieces put the neighbours of
// the letter ranges, bytes above 127, lone line breaks and long space runs at every offset.
TEST(Differential, phrasesOnTheCollapsedText)
{
    Generator generate(15);
    const std::vector<std::string> pieces = {"give", "in", "for", "example", "a", "b", " ", "  ", "   ", "     ", ".",
        "\r\n", "\n", "\r", "\t", "GIVE", "forgive", "`", "{", "@", "[", "\xe1", "\xc1", "\x8a", "\x9a", "Z", "z"};
    // No entry holds a pair of spaces, so only the collapsed-text search is exercised. "z{", "`a"
    // and the byte above 127 check upper-casing at the edges of the letter ranges.
    const StringList phrases
        = {"give in", "in", "for example", "a b", "give", "b a b", "IN", "a", "z{", "`a", "\xe1 b"};
    for (int i = 0; i < casesPerFamily() * 3; ++i) {
        const std::string input = generate.text(pieces, 40);
        ASSERT_EQ(countPhrases(input, phrases), reference::countPhrases(input, phrases)) << printable(input);
    }
}

TEST(Differential, contractions)
{
    Generator generate(6);
    const std::vector<std::string> pieces = {"don't", "do", "not", "it's", "it", "is", "we'll", "I", "would", "gonna",
        "ain't", "have", " ", " ", ". ", "\r\n", "'", "-", "2", "\x92"};
    for (int i = 0; i < casesPerFamily() * 2; ++i) {
        const std::string first = generate.text(pieces, 40);
        const std::string second = generate.text(pieces, 40);
        // Word counts run from 1 to 70, crossing the plain rule's thresholds at 30, 45 and 55.
        // Below 30 on either side, the result is always 0.
        const int w1 = generate.number(1, 70);
        const int w2 = generate.number(1, 70);
        ASSERT_EQ(contractionPoints(first, second, w1, w2), reference::contractionPoints(first, second, w1, w2))
            << printable(first) << " | " << printable(second) << " | " << w1 << ", " << w2;
    }
}

TEST(Differential, symbolHabitsAndSharedLists)
{
    Generator generate(7);
    const std::vector<std::string> pieces
        = {"a", " ", ";", "&", "/", "'", "1", "-", " - ", "\r\n", "\t", "(", ")", "!!", "...", "b"};
    for (int i = 0; i < casesPerFamily() * 2; ++i) {
        const std::string first = generate.text(pieces, 40);
        const std::string second = generate.text(pieces, 40);
        // Word counts run from 1 to 90. With run counts of at least 3, the ratios fall on both
        // sides of the 8, 12 and 18 steps of the point table.
        const int w1 = generate.number(1, 90);
        const int w2 = generate.number(1, 90);
        ASSERT_EQ(loneSymbolPoints(first, second, w1, w2), reference::loneSymbolPoints(first, second, w1, w2))
            << printable(first) << " | " << printable(second);

        TextProfile a, b;
        a.characters.wordCount = w1;
        b.characters.wordCount = w2;
        // Each of the ten words joins a profile with probability two in three, since a draw of 0
        // out of 0..2 skips it. The same word is then used as an unknown word, a caps word with
        // count 1 to 5 and a symbol run with count 1 to 6, so the two profiles share some entries
        // and not others.
        const auto fill = [&](TextProfile& p) {
            const std::vector<std::string> words = {"AB", "CD", "EF", "GH", "...", "!!", "))", "?!", "--", "!!!"};
            for (const std::string& word : words) {
                if (generate.number(0, 2) == 0)
                    continue;
                p.unknownWords.push_back(word);
                p.capsWords.push_back({word, generate.number(1, 5)});
                p.characters.symbolRuns.push_back({word, generate.number(1, 6)});
            }
        };
        fill(a);
        fill(b);
        // The profile-taking fast functions are called only after both profiles have been indexed.
        indexProfile(a, "");
        indexProfile(b, "");
        // The profile overload and the list overload of the fast function are each checked against
        // the same plain result.
        ASSERT_EQ(findSharedUnknownWords(a, b), reference::findSharedUnknownWords(a.unknownWords, b.unknownWords));
        ASSERT_EQ(findSharedUnknownWords(a.unknownWords, b.unknownWords),
            reference::findSharedUnknownWords(a.unknownWords, b.unknownWords));
        const CountedTexts& aRuns = a.characters.symbolRuns;
        const CountedTexts& bRuns = b.characters.symbolRuns;
        ASSERT_EQ(sharedCapsWordPoints(a, b), reference::sharedCapsWordPoints(a.capsWords, b.capsWords));
        ASSERT_EQ(sharedSymbolRunPoints(a, b), reference::sharedSymbolRunPoints(aRuns, bRuns));
        ASSERT_EQ(unsharedSymbolRunPoints(a, b), reference::unsharedSymbolRunPoints(aRuns, w1, bRuns, w2));
        ASSERT_EQ(compareRepeatedMarks(aRuns, bRuns), reference::compareRepeatedMarks(aRuns, bRuns));
    }
}

// The folder is taken from QUENDRY_CORPUS when that variable is set, and otherwise from the
// compiled QUENDRY_CORPUS_DIR. A missing file opens no stream and reads as no bytes, which
// novelOrOwnProse checks for.
std::string readCorpus(const std::string& name)
{
    const char* folder = std::getenv("QUENDRY_CORPUS");
    const std::filesystem::path path = std::filesystem::path(folder ? folder : QUENDRY_CORPUS_DIR) / name;
    std::ifstream file(path, std::ios::binary);
    return toEngineText(std::string{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()});
}

// Reads raw bytes relative to QUENDRY_SOURCE_ROOT with no conversion. Callers convert the result
// with toEngineText themselves.
std::string readSourceFile(const std::string& name)
{
    std::ifstream file(std::filesystem::path(QUENDRY_SOURCE_ROOT) / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The novel, or, on a machine without the corpus, the repository's own prose (the example letters
// and the help page without its markup) repeated to some length, so that these comparisons are
// checked everywhere, the continuous integration's clones included.
std::string novelOrOwnProse(std::string novel)
{
    // Real text is used unchanged whenever any of it was read.
    if (!novel.empty())
        return novel;
    std::string prose = "We met at the station, and I said: \"Don't be late!\" She wasn't.\r\n";
    for (const char* name : {"examples/anna-1.txt", "examples/anna-2.txt", "examples/ben.txt"})
        prose += toEngineText(readSourceFile(name)) + "\r\n";
    std::string help;
    bool inTag = false;
    // Drops everything from each '<' to the next '>', brackets included, so "a<b>c" becomes "ac".
    // A '>' without a '<' only ends a tag that was never open.
    for (const char c : readSourceFile("data/help.htm")) {
        if (c == '<' || c == '>')
            inTag = c == '<';
        else if (!inTag)
            help += c;
    }
    prose += toEngineText(help);
    std::string repeated;
    // The fixed opening sentence keeps the prose non-empty, so this loop always ends. Repeating
    // the prose to at least 60,000 bytes leaves room for several 6,000-byte pieces.
    while (repeated.size() < 60'000)
        repeated += prose;
    return repeated;
}

std::string readDictionary()
{
    std::ifstream file(std::filesystem::path(QUENDRY_SOURCE_ROOT) / "data" / "Dct.txt", std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Pieces of real novels through every costly step, with the shipped lists and dictionary.
TEST(Differential, corpusPieces)
{
    const std::string novel = novelOrOwnProse(
        readCorpus("carroll_-_alice_in_wonderland.txt") + readCorpus("swift_-_a_modest_proposal.txt"));
    const std::string dictionaryText = readDictionary();
    // The comparison needs the shipped dictionary. An unread file fails here instead of making
    // every word look unknown.
    ASSERT_FALSE(dictionaryText.empty());
    const ReferenceLists lists = builtInReferenceLists();
    const Dictionary dictionary = Dictionary::fromText(dictionaryText);
    const ReferenceData data(lists);
    ProgressListener silent;
    const std::size_t pieceSize = 6000;
    // The number of pieces is capped both by the text's length and by the case count. With the
    // default of 400 cases, max(2, 4) gives 4, so a 60,000-byte text yields min(10, 4) = 4 pieces.
    const std::size_t pieces = std::min<std::size_t>(
        novel.size() / pieceSize, static_cast<std::size_t>(std::max(2, casesPerFamily() / 100)));
    for (std::size_t k = 0; k < pieces; ++k) {
        // Starts step by three pieces and wrap around within the text's length minus one piece.
        // For a 100,000-byte text the starts are 0, 18,000, 36,000 and 54,000. The loop runs only
        // when the text holds at least one whole piece.
        const std::string piece = novel.substr(k * pieceSize * 3 % (novel.size() - pieceSize), pieceSize);
        const NormalisedText fast = normaliseText(piece);
        const reference::Normalised plain = reference::normaliseText(piece);
        ASSERT_EQ(fast.text, plain.text);
        ASSERT_EQ(fast.okCount, plain.okCount);

        // Emoticons are counted on the normalised text with a starting ok count of 0. The fast
        // side uses the patterns prepared in ReferenceData, and the plain side uses the raw lists,
        // and the rewritten texts must also agree.
        std::string fastText = fast.text;
        std::string plainText = plain.text;
        ASSERT_EQ(countEmoticons(fastText, 0, data.emoticons),
            reference::countEmoticons(plainText, 0, lists.emoticons, lists.emoticonWords));
        ASSERT_EQ(fastText, plainText);
        // The fast side's text with its quotes folded feeds every later step, so sentences,
        // phrases and the profile all see the same input on both sides.
        const std::string text = foldQuotes(fastText);
        ASSERT_EQ(countSentences(text), reference::countSentences(text));
        ASSERT_EQ(countPhrases(text, data.phrases), reference::countPhrases(text, lists.phrases));

        WordClassifier classifier(dictionary, data.names, data.emoticonKeywords);
        // Both profilers receive the same stripped text, so any difference comes from the
        // profiling itself.
        const CharacterProfile fastProfile = profileCharacters(stripLineFeeds(text), classifier, silent);
        reference::Classifier plainClassifier(dictionaryText, lists.names, lists.emoticons);
        const CharacterProfile plainProfile = reference::profileCharacters(stripLineFeeds(text), plainClassifier);
        expectSameProfile(fastProfile, classifier.lists(), plainProfile, plainClassifier.lists, text);

        // A second piece from an unrelated start, k × 7919 + 1 wrapped within the text, is
        // normalised and folded the same way, for the two-text rules.
        const std::string other
            = foldQuotes(normaliseText(novel.substr((k * 7919 + 1) % (novel.size() - pieceSize), pieceSize)).text);
        // Word counts of 40 and 60 keep the contraction rule above its cutoff of 30, and 900 and
        // 1000 give the symbol rule large ratios.
        ASSERT_EQ(contractionPoints(text, other, 40, 60), reference::contractionPoints(text, other, 40, 60));
        ASSERT_EQ(loneSymbolPoints(text, other, 900, 1000), reference::loneSymbolPoints(text, other, 900, 1000));
    }
}

} // namespace
} // namespace quendry

namespace quendry {
namespace {

// Uses EXPECT rather than ASSERT, so that every differing field of one profile is reported
// together. The side label says whether it came from the first text or the second.
void expectSameTextProfile(const TextProfile& fast, const TextProfile& plain, const char* side)
{
    EXPECT_EQ(fast.okCount, plain.okCount) << side;
    EXPECT_EQ(fast.emoticonCount, plain.emoticonCount) << side;
    EXPECT_EQ(fast.sentenceCount, plain.sentenceCount) << side;
    EXPECT_EQ(fast.characters.wordCount, plain.characters.wordCount) << side;
    EXPECT_EQ(fast.characters.commaCount, plain.characters.commaCount) << side;
    EXPECT_EQ(fast.characters.periodCount, plain.characters.periodCount) << side;
    EXPECT_EQ(fast.characters.spaceCommaCount, plain.characters.spaceCommaCount) << side;
    EXPECT_EQ(fast.characters.spacePeriodCount, plain.characters.spacePeriodCount) << side;
    EXPECT_EQ(fast.characters.commaSpaceCount, plain.characters.commaSpaceCount) << side;
    EXPECT_EQ(fast.characters.periodSpaceCount, plain.characters.periodSpaceCount) << side;
    EXPECT_EQ(fast.characters.specialChars, plain.characters.specialChars) << side;
    EXPECT_EQ(fast.characters.lowercaseIFlag, plain.characters.lowercaseIFlag) << side;
    EXPECT_EQ(fast.characters.questionMarkCount, plain.characters.questionMarkCount) << side;
    EXPECT_EQ(fast.characters.spaceQuestionCount, plain.characters.spaceQuestionCount) << side;
    EXPECT_EQ(fast.characters.questionSpaceCount, plain.characters.questionSpaceCount) << side;
    EXPECT_EQ(fast.characters.otherSymbolCount, plain.characters.otherSymbolCount) << side;
    EXPECT_EQ(fast.characters.semicolonCount, plain.characters.semicolonCount) << side;
    EXPECT_EQ(fast.characters.exclamationCount, plain.characters.exclamationCount) << side;
    EXPECT_EQ(fast.characters.colonCount, plain.characters.colonCount) << side;
    EXPECT_EQ(fast.characters.letterCount, plain.characters.letterCount) << side;
    EXPECT_EQ(fast.characters.wordTokenCount, plain.characters.wordTokenCount) << side;
    EXPECT_EQ(fast.characters.symbolRuns, plain.characters.symbolRuns) << side;
    EXPECT_EQ(fast.capsWords, plain.capsWords) << side;
    EXPECT_EQ(fast.unknownWords, plain.unknownWords) << side;
    EXPECT_EQ(fast.phraseCount, plain.phraseCount) << side;
    EXPECT_EQ(fast.lowercaseSentenceStarts, plain.lowercaseSentenceStarts) << side;
}

void expectSameOutcome(const ComparisonOutcome& fast, const ComparisonOutcome& plain, const std::string& where)
{
    SCOPED_TRACE(where);
    // Both outcomes must hold the same alternative, either a refusal or a comparison, before
    // either can be read. ASSERT stops here if they differ.
    ASSERT_EQ(fast.index(), plain.index());
    // For a refusal, only the reason is compared.
    if (const auto* refusal = std::get_if<Refusal>(&fast)) {
        EXPECT_EQ(refusal->reason, std::get<Refusal>(plain).reason);
        return;
    }
    const auto& f = std::get<Comparison>(fast);
    const auto& p = std::get<Comparison>(plain);
    // Every term in the table is compared by its own accessor and reported by its name, so a
    // difference points to the rule that produced it.
    for (const TermInfo& term : termTable())
        EXPECT_EQ(term.valueIn(f.terms), term.valueIn(p.terms)) << term.name;
    EXPECT_EQ(f.score, p.score);
    EXPECT_EQ(f.percent, p.percent);
    EXPECT_EQ(f.sharedUnknownWords, p.sharedUnknownWords);
    expectSameTextProfile(f.first, p.first, "first");
    expectSameTextProfile(f.second, p.second, "second");
}

// Whole comparisons of pieces of novels, some of them with chat-style habits mixed in.
TEST(Differential, wholeComparisons)
{
    const std::string novel = novelOrOwnProse(readCorpus("conan_doyle_-_adventures_of_sherlock_holmes.txt"));
    const std::string dictionaryText = readDictionary();
    const Dictionary dictionary = Dictionary::fromText(dictionaryText);
    const ReferenceData data(builtInReferenceLists());
    // Chat-style habits: ok, an emoticon, a lone lowercase i, dashes, a contraction and its full
    // form, an all-caps word, an unknown word, a link, an address and bytes above 127.
    const std::vector<std::string> habits = {" ok", " :-)", "!!!", " i ", " - ", " -", "; ", " NASA", " don't",
        " do not", "...", " zqx", " http://x.org/a", " me@x.org", "\x92", " \x93quoted\x94", " coffee", ". coffee"};
    Generator generate(8);
    // The default case count gives max(2, 4) = 4 whole comparisons.
    const int comparisons = std::max(2, casesPerFamily() / 100);
    for (int k = 0; k < comparisons; ++k) {
        // Piece sizes run from 200 to 5,000 bytes. Starts are drawn so that each piece fits inside
        // the text, which holds at least 60,000 bytes.
        const std::size_t size = static_cast<std::size_t>(generate.number(200, 5000));
        std::string first
            = novel.substr(static_cast<std::size_t>(generate.number(0, static_cast<int>(novel.size() - size))), size);
        std::string second
            = novel.substr(static_cast<std::size_t>(generate.number(0, static_cast<int>(novel.size() - size))), size);
        // Odd comparisons append habits to the first text and put habits in front of the second,
        // so both the ends and the starts of texts change.
        if (k % 2 == 1) {
            first += generate.text(habits, 30);
            second = generate.text(habits, 10) + second;
        }
        expectSameOutcome(compareTexts(first, second, data, dictionary),
            reference::compareTexts(first, second, data.lists, dictionaryText),
            printable(first.substr(0, 80)) + " | " + printable(second.substr(0, 80)));
        // Stops after the first comparison that fails, so that one difference does not bury the
        // report under every later case.
        if (testing::Test::HasFailure())
            return;
    }
}

// The prepared engine, each text profiled once and its profile compared with several others in
// both places, against the direct two-text path: pieces of novels, with chat-style habits mixed
// in, texts made only of habits, and refused texts.
TEST(Differential, profiledComparisonsAgainstTheTwoTextPath)
{
    const std::string novel = novelOrOwnProse(readCorpus("austen_-_emma.txt"));
    const Dictionary dictionary = Dictionary::fromText(readDictionary());
    const Analyzer analyzer;
    const ReferenceData reference(builtInReferenceLists());
    const std::vector<std::string> habits = {" ok", " :-)", "!!!", " i ", " - ", " -", "; ", " NASA", " don't",
        " do not", "...", " zqx", " http://x.org/a", " me@x.org", "\x92", " \x93quoted\x94", " coffee", ". coffee",
        " & ", " by the way", " \x97 ", " ?!", " (", ") ", " the", " and"};
    Generator generate(9);
    // The default case count gives max(6, 10) = 10 texts, cycling through three kinds.
    const int count = std::max(6, casesPerFamily() / 40);
    std::vector<std::string> texts;
    for (int k = 0; k < count; ++k) {
        switch (k % 3) {
        case 0: {
            const auto size = static_cast<std::size_t>(generate.number(100, 4000));
            texts.push_back(
                novel.substr(static_cast<std::size_t>(generate.number(0, static_cast<int>(novel.size() - size))), size)
                + generate.text(habits, 20));
            break;
        }
        // Long runs of habits alone.
        case 1: texts.push_back(generate.text(habits, 60)); break;
        // At most eight habits, possibly none, which gives short texts that the comparison may
        // refuse.
        default: texts.push_back(generate.text(habits, 8)); break;
        }
    }
    std::vector<TextProfile> profiles;
    // Each text is profiled once, and that profile is reused in every comparison that involves it,
    // as first or as second.
    for (const std::string& text : texts)
        profiles.push_back(analyzer.profile(text, dictionary));
    for (std::size_t i = 0; i < texts.size(); ++i) {
        // A step of 0 compares a text with itself. Steps of 1 and 5 wrap around the list, so each
        // profile also appears on the second side of other comparisons.
        for (std::size_t step : {std::size_t{0}, std::size_t{1}, std::size_t{5}}) {
            const std::size_t j = (i + step) % texts.size();
            expectSameOutcome(analyzer.compare(profiles[i], profiles[j]),
                compareTexts(texts[i], texts[j], reference, dictionary),
                printable(texts[i].substr(0, 80)) + " | " + printable(texts[j].substr(0, 80)));
            if (testing::Test::HasFailure())
                return;
        }
    }
}

} // namespace
} // namespace quendry
