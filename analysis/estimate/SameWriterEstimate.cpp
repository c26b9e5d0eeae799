/*
 * Estimates how likely two texts are to be by one writer, with a logistic model over the
 * same-writer features. Both entry points end in finish(). The prepared one reads sketches made
 * beforehand of every piece; the direct one first rules out short texts and sketches only the
 * pieces the pairs will read. finish() checks the shorter text's length and computes the features.
 * It then turns their weighted, standardized values into a probability, looks up that
 * probability's reliability band, and keeps the largest contributions as reasons.
 */
#include "analysis/estimate/SameWriterEstimate.h"

#include "analysis/batch/TextPieces.h"
#include "analysis/run/Analyzer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace quendry {
namespace {

constexpr std::size_t mostReasons = 5;
constexpr int fewestProblemsToSay = 5;

std::string bandRange(const ReliabilityBand& band)
{
    // Bands are ten points wide; e.g. lowerPercent 60 gives "60-70%".
    return std::to_string(band.lowerPercent) + "-" + std::to_string(band.lowerPercent + 10) + "%";
}

// The reason no estimate is given for texts of these lengths, or none.
std::optional<std::string> tooShort(const SameWriterModel& model, std::int32_t shorterWords)
{
    // Texts at or above the model's threshold pass; below it, the reason names both the count and
    // the threshold.
    if (shorterWords >= model.cannotTellBelowWords)
        return std::nullopt;
    return "the shorter text has " + std::to_string(shorterWords) + " words; below "
        + std::to_string(model.cannotTellBelowWords) + " words the estimate has too few training problems to go by";
}

SameWriterEstimate finish(const SameWriterEstimator& estimator, const SketchedText& first, const SketchedText& second,
    const Analyzer& analyzer)
{
    const SameWriterModel& model = estimator.model();
    SameWriterEstimate estimate;
    estimate.shorterWords = std::min(first.words, second.words);
    // Length is checked first, so short texts never reach the feature computation.
    if (auto reason = tooShort(model, estimate.shorterWords)) {
        estimate.cannotTellReason = std::move(*reason);
        return estimate;
    }
    const std::optional<TextPairFeatures> features = sameWriterFeatures(analyzer, first, second, model.mostPiecePairs);
    if (!features) {
        estimate.cannotTellReason = "no piece of one text can be compared with a piece of the other: "
                                    "the rules refuse them as too small or not English";
        return estimate;
    }
    estimate.state = EstimateState::Estimate;
    estimate.piecePairs = features->piecePairs;
    const double probability = estimator.probability(features->values);
    estimate.probability = probability;
    estimate.band = estimator.bandOf(probability);
    estimate.reliability = reliabilityStatement(estimate.band);

    // Each pull is one feature's share of the log-odds, so the reasons are the features that moved
    // the probability most, in either direction.
    const FeatureValues pulls = estimator.contributions(features->values);
    std::vector<std::size_t> order(pulls.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    // Stable sorting by absolute pull keeps ties in feature order.
    std::stable_sort(order.begin(), order.end(),
        [&pulls](std::size_t a, std::size_t b) { return std::abs(pulls[a]) > std::abs(pulls[b]); });
    for (std::size_t i = 0; i < order.size() && estimate.reasons.size() < mostReasons; ++i) {
        const std::size_t feature = order[i];
        // Pulls are sorted by size, so after the first zero every later one is zero too.
        if (pulls[feature] == 0.0)
            break;
        estimate.reasons.push_back(
            {sameWriterFeatureNames()[feature], sameWriterFeatureMeaning(feature), pulls[feature]});
    }
    return estimate;
}

} // namespace

std::string EstimateReason::line() const
{
    char points[32];
    // E.g. a logOdds of 0.734 prints "+0.73", giving "<meaning>: toward one writer (+0.73)";
    // exactly 0 counts as toward one writer.
    std::snprintf(points, sizeof points, "%+.2f", logOdds);
    return meaning + (logOdds >= 0 ? ": toward one writer (" : ": toward different writers (") + points + ")";
}

// m_frequentWords is built from m_model after the move, which relies on m_model being declared
// before it, since members are initialized in declaration order.
SameWriterEstimator::SameWriterEstimator(SameWriterModel model)
    : m_model(std::move(model))
    , m_frequentWords(m_model.words)
{
}

FeatureValues SameWriterEstimator::contributions(const FeatureValues& features) const
{
    FeatureValues pulls{};
    // Features beyond the model's list keep a pull of 0; e.g. weight 0.5, mean 2, scale 4 and
    // value 6 pull by 0.5.
    for (std::size_t i = 0; i < features.size() && i < m_model.features.size(); ++i) {
        const FeatureWeight& f = m_model.features[i];
        pulls[i] = f.weight * (features[i] - f.mean) / f.scale;
    }
    return pulls;
}

double SameWriterEstimator::probability(const FeatureValues& features) const
{
    double logOdds = m_model.intercept;
    for (const double pull : contributions(features))
        logOdds += pull;
    // The logistic function of the summed log-odds: 0 gives 0.5, and 2 gives about 0.88.
    return 1.0 / (1.0 + std::exp(-logOdds));
}

const ReliabilityBand& SameWriterEstimator::bandOf(double probability) const
{
    const double percent = std::clamp(probability, 0.0, 1.0) * 100.0;
    // Each band covers ten percentage points; e.g. 0.734 falls in band 7, while exactly 1.0 (band
    // 10) is held to the last band.
    const auto index = std::min<std::size_t>(static_cast<std::size_t>(percent / 10.0), m_model.bands.size() - 1);
    return m_model.bands[index];
}

std::string reliabilityStatement(const ReliabilityBand& band)
{
    // Bands with fewer than five training problems give no rate.
    if (band.problems < fewestProblemsToSay)
        return "too few training problems were given " + bandRange(band) + " (" + std::to_string(band.problems)
            + ") to say how often such an estimate is right";
    // E.g. 29 of 40 problems by one writer give lround(72.5) = 73%.
    const long percent = std::lround(100.0 * band.sameWriter / band.problems);
    return "of training problems given " + bandRange(band) + ", " + std::to_string(percent) + "% were by one writer";
}

SameWriterText prepareSameWriterText(const Analyzer& analyzer, std::string_view text, const Dictionary& dictionary)
{
    const SameWriterEstimator& estimator = analyzer.sameWriterEstimator();
    // Every piece is sketched, since a prepared text may be compared with many others whose piece
    // counts differ.
    return {sketchText(analyzer, text, dictionary, estimator.frequentWords(), estimator.model().pieceWords)};
}

SameWriterEstimate estimateSameWriter(
    const Analyzer& analyzer, const SameWriterText& first, const SameWriterText& second)
{
    return finish(analyzer.sameWriterEstimator(), first.sketch, second.sketch, analyzer);
}

SameWriterEstimate estimateSameWriter(
    const Analyzer& analyzer, std::string_view first, std::string_view second, const Dictionary& dictionary)
{
    const SameWriterEstimator& estimator = analyzer.sameWriterEstimator();
    const SameWriterModel& model = estimator.model();
    const std::int32_t firstWords = countBlankSeparatedWords(first);
    const std::int32_t secondWords = countBlankSeparatedWords(second);
    // The length check comes before cutting, so too-short texts are not sketched at all.
    if (auto reason = tooShort(model, std::min(firstWords, secondWords))) {
        SameWriterEstimate estimate;
        estimate.shorterWords = std::min(firstWords, secondWords);
        estimate.cannotTellReason = std::move(*reason);
        return estimate;
    }
    // Only the pieces the pairs read are sketched.
    const std::vector<std::string_view> firstPieces = cutIntoPieces(first, model.pieceWords);
    const std::vector<std::string_view> secondPieces = cutIntoPieces(second, model.pieceWords);
    std::vector<bool> firstWanted(firstPieces.size(), false);
    std::vector<bool> secondWanted(secondPieces.size(), false);
    // These are the pairs sameWriterFeatures will draw, since it calls piecePairs with the same
    // piece counts and model.mostPiecePairs, so every piece it reads is sketched.
    for (const auto& [a, b] :
        piecePairs(static_cast<int>(firstPieces.size()), static_cast<int>(secondPieces.size()), model.mostPiecePairs)) {
        firstWanted[static_cast<std::size_t>(a)] = true;
        secondWanted[static_cast<std::size_t>(b)] = true;
    }
    const SketchedText firstSketch
        = sketchPieces(analyzer, firstPieces, firstWords, dictionary, estimator.frequentWords(), &firstWanted);
    const SketchedText secondSketch
        = sketchPieces(analyzer, secondPieces, secondWords, dictionary, estimator.frequentWords(), &secondWanted);
    return finish(estimator, firstSketch, secondSketch, analyzer);
}

} // namespace quendry
