/*
 * Builds the reference lists at run time and compares them, piece by piece, with the compiled-in
 * tables from builtInTables. It then checks that views over the compiled tables give the same
 * lookups and counts as the run-time values. expectSameEntries checks lengths and then finds the
 * first differing index. expectSameAutomaton applies that to each array of a PatternTables and
 * compares its scalar fields directly.
 */
#include "analysis/lists/BuiltInTables.h"

#include "analysis/features/Contractions.h"
#include "analysis/features/Phrases.h"
#include "analysis/lists/ReferenceLists.h"
#include "analysis/profile/Emoticons.h"
#include "analysis/run/Comparison.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string>

namespace quendry {
namespace {

// The tables compiled into the program must be, entry by entry, what preparing the built-in lists
// at run time builds: a generated source left stale, or a table written out wrongly, shows here.

template <typename Entry>
void expectSameEntries(std::span<const Entry> builtIn, std::span<const Entry> prepared, const std::string& what)
{
    // ASSERT returns from this helper only, skipping the walk when the lengths differ. This
    // matters because std::mismatch with three iterators reads the second range as far as the
    // first.
    ASSERT_EQ(builtIn.size(), prepared.size()) << what;
    const auto [mismatch, _] = std::mismatch(builtIn.begin(), builtIn.end(), prepared.begin());
    // The message names the first differing index, counted from zero.
    EXPECT_TRUE(mismatch == builtIn.end()) << what << ": entry " << (mismatch - builtIn.begin()) << " differs";
}

void expectSameAutomaton(const PatternTables& builtIn, const PatternMatcher* prepared, const std::string& what)
{
    // A null matcher ends this helper before its tables are read.
    ASSERT_NE(prepared, nullptr) << what;
    const PatternTables& p = prepared->tables();
    expectSameEntries(builtIn.classOf, p.classOf, what + " classOf");
    EXPECT_EQ(builtIn.classShift, p.classShift) << what;
    expectSameEntries(builtIn.next16, p.next16, what + " next16");
    expectSameEntries(builtIn.next32, p.next32, what + " next32");
    expectSameEntries(builtIn.output, p.output, what + " output");
    expectSameEntries(builtIn.outputNext, p.outputNext, what + " outputNext");
    expectSameEntries(builtIn.pattern, p.pattern, what + " pattern");
    expectSameEntries(builtIn.depth, p.depth, what + " depth");
    expectSameEntries(builtIn.lengths, p.lengths, what + " lengths");
    EXPECT_EQ(builtIn.longest, p.longest) << what;
    expectSameEntries(builtIn.idOf, p.idOf, what + " idOf");
}

TEST(BuiltInTables, holdWhatPreparingTheBuiltInListsBuilds)
{
    const ReferenceLists lists = builtInReferenceLists();
    const BuiltInTables& builtIn = builtInTables();

    // The compiled emoticon list is a span of string_view, so the run-time strings are viewed the
    // same way. These views point into lists, which lives to the end of the test.
    const std::vector<std::string_view> emoticonList(lists.emoticons.begin(), lists.emoticons.end());
    expectSameEntries(builtIn.emoticons, std::span<const std::string_view>(emoticonList), "emoticon list");

    const EmoticonPatterns emoticons(lists.emoticons, lists.emoticonWords);
    expectSameEntries(builtIn.emoticonGroups.patterns, emoticons.groups().patterns, "emoticon groups");
    expectSameAutomaton(builtIn.emoticonGroups.automaton, &*emoticons.groups().matcher, "emoticon groups");
    expectSameEntries(builtIn.emoticonWordsAfterMarks.patterns, emoticons.wordsAfterMarks().patterns, "emoticon words");
    expectSameAutomaton(
        builtIn.emoticonWordsAfterMarks.automaton, &*emoticons.wordsAfterMarks().matcher, "emoticon words");

    const PhrasePatterns phrases(lists.phrases);
    expectSameEntries(builtIn.phrases.patterns, phrases.entries(), "phrases");
    expectSameAutomaton(builtIn.phrases.automaton, phrases.matcher(), "phrases");
    EXPECT_EQ(builtIn.phrasesHaveSpacePairs, phrases.entriesHaveSpacePairs());

    const Dictionary names = nameDictionary(lists.names);
    expectSameEntries(builtIn.names.shortWords, names.tables().shortWords, "name slots");
    expectSameEntries(builtIn.names.longWords, names.tables().longWords, "long names");
    EXPECT_EQ(builtIn.names.text, names.tables().text);
    EXPECT_EQ(builtIn.names.shortWordCount, names.tables().shortWordCount);

    // The contraction forms need no lists: a default-built table is set against the built-in one
    // with a single equality over all its tables.
    EXPECT_TRUE(ContractionFormTable::builtIn().tables() == ContractionFormTable().tables());
}

// Views of the built-in tables answer as the values that own theirs.
TEST(BuiltInTables, lookUpAsThePreparedValues)
{
    const ReferenceLists lists = builtInReferenceLists();
    const Dictionary prepared = nameDictionary(lists.names);
    const Dictionary builtIn(builtInTables().names);
    // Each name is looked up in the form the dictionary keys it: trimmed, upper-cased and with its
    // framing hashes removed. The same name with a trailing S must give the same answer from both
    // dictionaries.
    for (const std::string& name : lists.names) {
        std::string upper = toUpperAscii(trimmed(name));
        std::erase(upper, '#');
        EXPECT_TRUE(builtIn.contains(upper)) << name;
        EXPECT_EQ(builtIn.contains(upper + "S"), prepared.contains(upper + "S")) << name;
    }
    EXPECT_FALSE(builtIn.contains("QUENDRY"));
    EXPECT_FALSE(builtIn.empty());

    // One text holds every phrase, and every emoticon after a full stop, so both phrase counts and
    // both emoticon counts meet every entry.
    std::string text;
    for (const std::string& phrase : lists.phrases)
        text += phrase + " ";
    for (const std::string& emoticon : lists.emoticons)
        text += ". " + emoticon + " ";
    const PhrasePatterns builtInPhrases(builtInTables().phrases, builtInTables().phrasesHaveSpacePairs);
    EXPECT_EQ(countPhrases(text, builtInPhrases), countPhrases(text, PhrasePatterns(lists.phrases)));
    // The compiled-table count works on its own copy of the text, and the last check confirms both
    // calls leave their texts equal.
    std::string builtInText = text;
    const EmoticonPatterns builtInEmoticons(builtInTables().emoticonGroups, builtInTables().emoticonWordsAfterMarks);
    EXPECT_EQ(countEmoticons(builtInText, 0, builtInEmoticons),
        countEmoticons(text, 0, lists.emoticons, lists.emoticonWords));
    EXPECT_EQ(builtInText, text);
}

} // namespace
} // namespace quendry
