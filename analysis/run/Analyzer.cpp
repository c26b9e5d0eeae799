/*
 * Builds text profiles and compares them, using lists prepared once when the Analyzer is built:
 * either the built-in tables or lists passed in. profile normalises one text, and finishProfile
 * then runs the emoticon, character, word and phrase passes over it. compare does the same for two
 * texts, stops at the first refusal, and otherwise hands both profiles to compareOwned, which sums
 * the per-feature points into a score. Progress is reported in a fixed order: started with the
 * total steps, normalised, the per-text steps, and then filled. DictionaryFile reloads a
 * dictionary only when its file's size or write time changes.
 */
#include "analysis/run/Analyzer.h"

#include "analysis/estimate/SameWriterEstimate.h"
#include "analysis/features/Contractions.h"
#include "analysis/features/Habits.h"
#include "analysis/features/Phrases.h"
#include "analysis/features/Spacing.h"
#include "analysis/lists/BuiltInTables.h"
#include "analysis/profile/CharacterProfile.h"
#include "analysis/profile/Emoticons.h"
#include "analysis/profile/Normaliser.h"
#include "analysis/profile/RepeatedMarks.h"
#include "analysis/profile/Sentences.h"
#include "analysis/profile/WordClassifier.h"
#include "analysis/run/Rules.h"
#include "analysis/run/Verdict.h"

#include <algorithm>
#include <optional>

namespace quendry {

// Everything an analyzer prepares once from its lists: prepared now from lists given, or the
// tables prepared when the program was built for the lists built into it.
class PreparedLists {
public:
    // Names and emoticons are turned into lookup structures here. Only the word-like emoticon
    // items become keywords.
    explicit PreparedLists(const ReferenceLists& lists)
        : emoticonKeywords(lists.emoticons)
        , names(nameDictionary(lists.names))
        , emoticons(lists.emoticons, lists.emoticonWords)
        , phrases(lists.phrases)
    {
    }

    // The built-in tables already hold the prepared forms, including whether the phrases have
    // space pairs.
    explicit PreparedLists(const BuiltInTables& tables)
        : emoticonKeywords(tables.emoticons)
        , names(tables.names)
        , emoticons(tables.emoticonGroups, tables.emoticonWordsAfterMarks)
        , phrases(tables.phrases, tables.phrasesHaveSpacePairs)
    {
    }

    EmoticonKeywords emoticonKeywords;
    Dictionary names; // the name list, looked up as '#' + NAME + '#'
    EmoticonPatterns emoticons;
    PhrasePatterns phrases;
    // Depends on no list.
    const ContractionFormTable& contractionForms = ContractionFormTable::builtIn();
};

namespace {

// Each profiled text reports this many steps in a single call after its character pass, whether or
// not the text is refused. The totals passed to started include these steps.
constexpr int fixedStepsPerText = 5;

// The passes over one normalised text, from the emoticons on; the listener hears the character
// pass and the fixed steps.
TextProfile finishProfile(
    NormalisedText normalised, const PreparedLists& prepared, const Dictionary& dictionary, ProgressListener& progress)
{
    TextProfile profile;
    // Emoticons are counted on the text as written, before the quotes are folded, so that
    // emoticons made with typographic quotes are still found.
    profile.okCount = normalised.okCount;
    profile.emoticonCount = countEmoticons(normalised.text, normalised.okCount, prepared.emoticons);
    // The text is moved into foldQuotes, so emoticon counting has to be done first;
    // normalised.text is not used after this line.
    const std::string text = foldQuotes(std::move(normalised.text));
    profile.sentenceCount = countSentences(text);

    // The classifier is made for a single text, so its lists are per text. It holds references to
    // the dictionary, the names and the keywords, all of which outlive this call.
    WordClassifier classifier(dictionary, prepared.names, prepared.emoticonKeywords);
    // The contraction forms are counted on the character pass's word tokens, which are the
    // runs of letters and apostrophes of the text without its line feeds.
    ContractionCounter contractions(prepared.contractionForms);
    // Each token goes both to the classifier and, through the lambda, to the contraction counter.
    profile.characters = profileCharacters(stripLineFeeds(text), classifier, progress,
        [&contractions](std::string_view token) { contractions.addWord(token); });
    profile.contractionForms = contractions.forms();
    // The unknown and caps lists move into the profile, while the unrecognised count stays here
    // for the refusal test.
    WordLists words = classifier.takeLists();
    profile.capsWords = std::move(words.capsWords);
    profile.unknownWords = std::move(words.unknownWords);

    const std::int32_t wordCount = profile.characters.wordCount;
    // Refusal uses wordCount, and unrecognisedWordCount counts repeats. With 8 words, 6
    // unrecognised gives 6 ≥ 6 and the text is NotEnglish, while 5 unrecognised passes.
    if (wordCount <= 5)
        profile.refusal = TextRefusal::TooSmall;
    else if (static_cast<double>(words.unrecognisedWordCount) >= 0.75 * wordCount)
        profile.refusal = TextRefusal::NotEnglish;
    // A refused profile skips the phrase, sentence-start and indexing passes but still advances
    // the fixed steps, so the announced total is reached.
    if (profile.refusal != TextRefusal::None) {
        progress.advanced(fixedStepsPerText);
        return profile;
    }

    profile.phraseCount = countPhrases(text, prepared.phrases);
    profile.lowercaseSentenceStarts = countLowercaseSentenceStarts(text);
    indexProfile(profile, text);
    progress.advanced(fixedStepsPerText);
    return profile;
}

// Turns a profile's own refusal into the reason for the first or the second text. A value that is
// not an enumerator counts as no refusal.
std::optional<RefusalReason> refusalOf(const TextProfile& profile, bool isFirst)
{
    switch (profile.refusal) {
    case TextRefusal::None: return std::nullopt;
    case TextRefusal::TooSmall: return isFirst ? RefusalReason::FirstTextTooSmall : RefusalReason::SecondTextTooSmall;
    case TextRefusal::NotEnglish:
        return isFirst ? RefusalReason::FirstTextNotEnglish : RefusalReason::SecondTextNotEnglish;
    }
    return std::nullopt;
}

} // namespace

Analyzer::Analyzer()
    : m_prepared(std::make_unique<const PreparedLists>(builtInTables()))
    , m_sameWriter(std::make_unique<const SameWriterEstimator>(SameWriterModel::builtIn()))
{
}

Analyzer::Analyzer(ReferenceLists lists)
    : m_prepared(std::make_unique<const PreparedLists>(lists))
    , m_sameWriter(std::make_unique<const SameWriterEstimator>(SameWriterModel::builtIn()))
{
}

Analyzer::~Analyzer() = default;
Analyzer::Analyzer(Analyzer&&) noexcept = default;
Analyzer& Analyzer::operator=(Analyzer&&) noexcept = default;

// A null listener is replaced by a local silent one, so the steps below never need a null check.
TextProfile Analyzer::profile(std::string_view text, const Dictionary& dictionary, ProgressListener* listener) const
{
    ProgressListener silent;
    ProgressListener& progress = listener ? *listener : silent;
    progress.started(progressSteps(text.size()) + fixedStepsPerText);
    NormalisedText normalised = normaliseText(text);
    progress.normalised();
    TextProfile profile = finishProfile(std::move(normalised), *m_prepared, dictionary, progress);
    progress.filled();
    return profile;
}

ComparisonOutcome Analyzer::compare(std::string_view firstText, std::string_view secondText,
    const Dictionary& dictionary, ProgressListener* listener) const
{
    ProgressListener silent;
    ProgressListener& progress = listener ? *listener : silent;
    // Both texts' character steps and both fixed blocks are announced up front. When the first
    // text is refused, the second is never profiled and filled is not called.
    progress.started(progressSteps(firstText.size()) + progressSteps(secondText.size()) + 2 * fixedStepsPerText + 1);
    // Both texts are normalised before either is profiled, so a single normalised call covers
    // both.
    NormalisedText first = normaliseText(firstText);
    NormalisedText second = normaliseText(secondText);
    progress.normalised();
    TextProfile firstProfile = finishProfile(std::move(first), *m_prepared, dictionary, progress);
    if (const auto refusal = refusalOf(firstProfile, true))
        return Refusal{*refusal};
    TextProfile secondProfile = finishProfile(std::move(second), *m_prepared, dictionary, progress);
    const auto refusal = refusalOf(secondProfile, false);
    // A refused second text still reaches filled, like a completed comparison.
    ComparisonOutcome outcome = refusal ? ComparisonOutcome{Refusal{*refusal}}
                                        : compareOwned(std::move(firstProfile), std::move(secondProfile));
    progress.filled();
    return outcome;
}

// For profiles made earlier: the first is checked before the second, and both are copied into
// compareOwned through its by-value parameters.
ComparisonOutcome Analyzer::compare(const TextProfile& first, const TextProfile& second) const
{
    if (const auto refusal = refusalOf(first, true))
        return Refusal{*refusal};
    if (const auto refusal = refusalOf(second, false))
        return Refusal{*refusal};
    return compareOwned(first, second);
}

// The comparison keeps both profiles: a caller's profiles are copied into it, the two made for a
// comparison of two texts are moved.
ComparisonOutcome Analyzer::compareOwned(TextProfile first, TextProfile second)
{
    Comparison comparison;
    comparison.first = std::move(first);
    comparison.second = std::move(second);
    TextProfile& a = comparison.first;
    TextProfile& b = comparison.second;
    // Shared unknown words are found before any count is changed below.
    comparison.sharedUnknownWords = findSharedUnknownWords(a, b);

    // The comparison step: from here on every word-token count is at least 1.
    std::int32_t& firstTokens = a.characters.wordTokenCount;
    std::int32_t& secondTokens = b.characters.wordTokenCount;
    // The clamp writes into the stored profiles, so a text with 0 tokens shows 1 in the returned
    // comparison.
    firstTokens = std::max(firstTokens, 1);
    secondTokens = std::max(secondTokens, 1);
    ComparisonResult& t = comparison.terms;
    t.wordLengthPoints = wordLengthPoints(a, b);
    t.spaceBeforeMarkPoints = spaceBeforeMarkPoints(a, b);
    t.spaceAfterMarkPoints = spaceAfterMarkPoints(a, b);
    t.contractionPoints = contractionPoints(a.contractionForms, b.contractionForms, firstTokens, secondTokens);
    t.commaRatePoints = commaRatePoints(a, b);
    t.sharedSymbolRunPoints = sharedSymbolRunPoints(a, b);
    t.sharedCapsWordPoints = sharedCapsWordPoints(a, b);
    t.sharedUnknownWordPoints = sharedUnknownWordPoints(comparison.sharedUnknownWords.size());
    t.sentenceLengthPoints = sentenceLengthPoints(a, b);
    t.unknownWordRatePoints = unknownWordRatePoints(a, b);
    t.repeatedSymbolPoints = compareRepeatedMarks(a.repeatedMarks, b.repeatedMarks);
    t.exclamationPoints = exclamationPoints(a, b);
    t.colonPoints = colonPoints(a, b);
    t.semicolonPoints = semicolonPoints(a, b);
    t.unsharedSymbolRunPoints = unsharedSymbolRunPoints(a, b);
    // Lone symbols are weighed against word counts rather than the clamped token counts.
    t.loneSymbolPoints = loneSymbolPoints(a.loneSymbols, b.loneSymbols, a.characters.wordCount, b.characters.wordCount);
    t.lowercaseStartPoints = lowercaseStartPoints(a, b);
    t.phraseRatePoints = phraseRatePoints(a, b);
    t.otherSymbolRatePoints = otherSymbolRatePoints(a, b);
    t.lowercaseIPoints = lowercaseIPoints(a, b);
    t.emoticonRatePoints = emoticonRatePoints(a, b);
    t.capsWordRatePoints = capsWordRatePoints(a, b);
    t.plainCharsetPoints = plainCharsetPoints(a, b);
    t.hyphenSpacingPoints = hyphenSpacingPoints(a.hyphenSpacing, b.hyphenSpacing);
    t.specialCharPoints = specialCharPoints(a, b);
    t.ampersandPoints = ampersandPoints(a, b);

    // The score takes every term together with both letter counts and the clamped token counts,
    // and the percent shown is derived from that score alone.
    comparison.score = verdictScore(t, {a.characters.letterCount, b.characters.letterCount, firstTokens, secondTokens});
    comparison.percent = shownPercent(comparison.score);
    return comparison;
}

DictionaryFile::DictionaryFile(std::filesystem::path path)
    : m_path(std::move(path))
{
}

// Returns the cached dictionary only when there is a cache, both the size and the write time were
// read now and for the cached load, and both match. Any failure to read the file's stamp forces a
// reload. Callers still holding an older pointer keep that dictionary alive through the
// shared_ptr.
std::shared_ptr<const Dictionary> DictionaryFile::load()
{
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(m_path, error);
    const bool sized = !error;
    // The error code is reused here, so stamped needs both reads to have succeeded.
    const std::filesystem::file_time_type modified = std::filesystem::last_write_time(m_path, error);
    const bool stamped = sized && !error;
    if (m_dictionary && stamped && m_known && size == m_size && modified == m_modified)
        return m_dictionary;
    // The cached stamp is updated only after fromFile returns. If it throws, the earlier cache and
    // stamp are left as they were.
    m_dictionary = std::make_shared<const Dictionary>(Dictionary::fromFile(m_path));
    m_known = stamped;
    m_size = size;
    m_modified = modified;
    return m_dictionary;
}

} // namespace quendry
