/*
 * Runs a two-text comparison from plain lists and dictionary text, feeding the reference profiling
 * steps into the rules and verdict. Each text is normalised, stripped of counted emoticons,
 * quote-folded and profiled, and the first refusal met is returned at once. Otherwise every rule
 * term is filled and combined with both texts' letter and token counts into a score and shown
 * percent.
 */
#include "reference/ReferenceRun.h"

#include "ReferenceEngine.h"

#include "analysis/features/Habits.h"
#include "analysis/features/Spacing.h"
#include "analysis/profile/Normaliser.h"
#include "analysis/run/Rules.h"
#include "analysis/run/Verdict.h"

#include <algorithm>

namespace quendry::reference {
namespace {

// A fresh Classifier per text keeps one text's word lists out of the other's.
std::variant<TextProfile, RefusalReason> profileText(
    const std::string& text, bool isFirst, const ReferenceLists& lists, std::string_view dictionaryText)
{
    TextProfile profile;
    profile.sentenceCount = countSentences(text);
    Classifier classifier(dictionaryText, lists.names, lists.emoticons);
    profile.characters = profileCharacters(stripLineFeeds(text), classifier);
    // Five words or fewer are refused as too small, before the word lists are read.
    if (profile.characters.wordCount <= 5)
        return isFirst ? RefusalReason::FirstTextTooSmall : RefusalReason::SecondTextTooSmall;
    profile.capsWords = classifier.lists.capsWords;
    profile.unknownWords = classifier.lists.unknownWords;
    // With 8 words, 6 unrecognised words refuse the text and 5 do not. Each repeat of a word
    // counts.
    if (static_cast<double>(classifier.lists.unrecognisedWords.size()) >= 0.75 * profile.characters.wordCount)
        return isFirst ? RefusalReason::FirstTextNotEnglish : RefusalReason::SecondTextNotEnglish;
    return profile;
}

} // namespace

ComparisonOutcome compareTexts(std::string_view firstPane, std::string_view secondPane, const ReferenceLists& lists,
    std::string_view dictionaryText)
{
    Normalised first = normaliseText(firstPane);
    Normalised second = normaliseText(secondPane);
    // countEmoticons removes what it counts from first.text and second.text, so the profiled texts
    // no longer hold them.
    const std::int32_t firstEmoticons = countEmoticons(first.text, first.okCount, lists.emoticons, lists.emoticonWords);
    const std::int32_t secondEmoticons
        = countEmoticons(second.text, second.okCount, lists.emoticons, lists.emoticonWords);
    const std::string firstText = foldQuotes(first.text);
    const std::string secondText = foldQuotes(second.text);

    // The first text is checked before the second is profiled, so its refusal wins when both would
    // be refused.
    auto firstOutcome = profileText(firstText, true, lists, dictionaryText);
    if (const auto* refusal = std::get_if<RefusalReason>(&firstOutcome))
        return Refusal{*refusal};
    Comparison comparison;
    TextProfile& a = comparison.first;
    a = std::get<TextProfile>(firstOutcome);
    a.phraseCount = countPhrases(firstText, lists.phrases);
    auto secondOutcome = profileText(secondText, false, lists, dictionaryText);
    if (const auto* refusal = std::get_if<RefusalReason>(&secondOutcome))
        return Refusal{*refusal};
    TextProfile& b = comparison.second;
    b = std::get<TextProfile>(secondOutcome);
    comparison.sharedUnknownWords = findSharedUnknownWords(a.unknownWords, b.unknownWords);
    b.phraseCount = countPhrases(secondText, lists.phrases);
    a.okCount = first.okCount;
    b.okCount = second.okCount;
    a.emoticonCount = firstEmoticons;
    b.emoticonCount = secondEmoticons;

    CharacterProfile& ac = a.characters;
    CharacterProfile& bc = b.characters;
    // The counts are clamped to at least 1 before any rule runs, and the verdict reads the clamped
    // values too.
    ac.wordTokenCount = std::max(ac.wordTokenCount, 1);
    bc.wordTokenCount = std::max(bc.wordTokenCount, 1);
    ComparisonResult& t = comparison.terms;
    t.wordLengthPoints = wordLengthPoints(a, b);
    t.spaceBeforeMarkPoints = spaceBeforeMarkPoints(a, b);
    t.spaceAfterMarkPoints = spaceAfterMarkPoints(a, b);
    // Contraction points are read from the folded texts with the clamped token counts.
    t.contractionPoints = contractionPoints(firstText, secondText, ac.wordTokenCount, bc.wordTokenCount);
    t.commaRatePoints = commaRatePoints(a, b);
    t.sharedSymbolRunPoints = sharedSymbolRunPoints(ac.symbolRuns, bc.symbolRuns);
    t.sharedCapsWordPoints = sharedCapsWordPoints(a.capsWords, b.capsWords);
    t.sharedUnknownWordPoints = quendry::sharedUnknownWordPoints(comparison.sharedUnknownWords.size());
    a.lowercaseSentenceStarts = countLowercaseSentenceStarts(firstText);
    b.lowercaseSentenceStarts = countLowercaseSentenceStarts(secondText);
    t.sentenceLengthPoints = sentenceLengthPoints(a, b);
    t.unknownWordRatePoints = unknownWordRatePoints(a, b);
    t.repeatedSymbolPoints = reference::compareRepeatedMarks(ac.symbolRuns, bc.symbolRuns);
    t.exclamationPoints = exclamationPoints(a, b);
    t.colonPoints = colonPoints(a, b);
    t.semicolonPoints = semicolonPoints(a, b);
    t.unsharedSymbolRunPoints = unsharedSymbolRunPoints(ac.symbolRuns, ac.wordCount, bc.symbolRuns, bc.wordCount);
    t.loneSymbolPoints = loneSymbolPoints(firstText, secondText, ac.wordCount, bc.wordCount);
    t.lowercaseStartPoints = lowercaseStartPoints(a, b);
    t.phraseRatePoints = phraseRatePoints(a, b);
    t.otherSymbolRatePoints = otherSymbolRatePoints(a, b);
    t.lowercaseIPoints = lowercaseIPoints(a, b);
    t.emoticonRatePoints = emoticonRatePoints(a, b);
    t.capsWordRatePoints = capsWordRatePoints(a, b);
    t.plainCharsetPoints = plainCharsetPoints(firstText, secondText);
    t.hyphenSpacingPoints = hyphenSpacingPoints(firstText, secondText);
    t.specialCharPoints = specialCharPoints(a, b);
    t.ampersandPoints = ampersandPoints(firstText, secondText);
    // The score combines every term with both letter counts and the clamped token counts. The
    // percent is derived from that score.
    comparison.score = verdictScore(t, {ac.letterCount, bc.letterCount, ac.wordTokenCount, bc.wordTokenCount});
    comparison.percent = shownPercent(comparison.score);
    return comparison;
}

} // namespace quendry::reference
