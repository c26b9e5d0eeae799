#pragma once

#include <optional>
#include <string>
#include <vector>

namespace quendry::cli {

// A score read as a probability that one writer wrote both texts, with its label. A score of
// nothing is an unanswered problem (a refusal, or "cannot tell"), which counts as 0.5, as the
// shared evaluation tasks count it.
struct LabelledProbability {
    bool sameAuthor = false;
    std::optional<double> probability; // 0 to 1
};

// One band of the scores, 10 points wide (the last holds 1.0): how many problems fell in it and
// how many of them were by one writer.
struct ReliabilityRow {
    int low = 0; // per cent: 0, 10, ..., 90
    int problems = 0;
    int sameAuthor = 0;
    double meanProbability = 0.0;
};

struct ProbabilityEvaluation {
    int problems = 0;
    int unanswered = 0;
    // Nothing when the problems hold only one class: then the area is undefined.
    std::optional<double> auc;               // ties count one half
    double cAt1 = 0.0;                       // at 0.5: above is "same", below "other", 0.5 or nothing unanswered
    double brier = 0.0;                      // mean squared distance of the probability from the label
    double calibrationError = 0.0;           // expected calibration error over the ten bands
    std::vector<ReliabilityRow> reliability; // ten bands, answered problems only
};

// The figures of one kind of score, in O(n log n).
ProbabilityEvaluation evaluateProbabilities(const std::vector<LabelledProbability>& scores);

// Both kinds of score as pictures: the ROC curves, and the reliability diagram (the share by one
// writer against the mean probability of each band). Each series is drawn in its own colour and
// named in the legend with its AUC.
struct ScoreSeries {
    std::string name;
    std::vector<LabelledProbability> scores;
};
std::string rocCurvesSvg(const std::vector<ScoreSeries>& series);
std::string reliabilitySvg(const std::vector<ScoreSeries>& series);

} // namespace quendry::cli
