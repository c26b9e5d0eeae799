#!/usr/bin/python3
"""Fits the same-writer model and writes analysis/estimate/same-writer-model.txt.

    /usr/bin/python3 tools/fit_estimate.py [--build build] [--eval ../shared/eval] [--output FILE]
    /usr/bin/python3 tools/fit_estimate.py --check [--build build]

Needs Debian's python3-numpy and python3-sklearn (tools/setup.sh installs them) and a build of
quendry_estimate_features (cmake --build build --target quendry_estimate_features): the features
come from the engine itself, so that the fit and the program measure the same things.

What it does, the same way on every run:
1. The frequent words: the 150 words most of the distinct training texts use, with the mean and
   standard deviation of their relative frequency over the texts' pieces of about 1,000 words.
2. The features of every training problem (pan-train/*), and of the novels sets for the figures.
   A problem with several known texts is compared as one known text, the known texts joined in
   name order; the unknown text is the first text, as `evaluate` compares them.
3. A logistic regression over the standardised features. Its strength of regularisation is chosen
   by 10-fold cross-validation over the training problems (log loss); problems that share a text
   stay in one fold.
4. The length below which the estimate says "cannot tell", in steps of 50 words: at least the
   length below which the training problems give it nothing to go by (the shorter text of the 5%
   shortest problems, rounded down), and beyond that the largest length L for which the
   cross-validated predictions of the problems whose shorter text has fewer than L words, at
   least 30 of them, separate the labels no better than AUC 0.6.
5. The reliability table: the cross-validated predictions of the training problems that get an
   estimate, by band of 10 per cent, with how many were by one writer.
6. The figures: AUC, c@1, Brier score and expected calibration error (10 bins) of the rules'
   percentage and of the estimate; cross-validated on each training set, and, for reporting only,
   of the final model on the novels sets. Nothing is tuned on the novels sets.

With --check it fits nothing: it compares the estimates of the program as built (the model file
built into it) with the model file's own formula over the features the engine dumps, so that a
model file and a program that disagree are caught.
"""

import argparse
import csv
import hashlib
import io
import os
import subprocess
import sys
import tempfile

import numpy as np
from sklearn.linear_model import LogisticRegression
from sklearn.model_selection import StratifiedGroupKFold

PIECE_WORDS = 1000
MOST_PIECE_PAIRS = 25
WORD_COUNT = 150
TRAINING_SETS = ["pan13", "pan14-essays", "pan14-novels", "pan15"]
REPORT_SETS = ["novels-1500", "novels-10000"]
STRENGTHS = [0.003, 0.01, 0.03, 0.1, 0.3, 1.0]
FOLDS = 10
SEED = 0
NO_BETTER_THAN = 0.6
FEWEST_SHORT = 30
LENGTH_STEP = 50
UNCOVERED_PERCENTILE = 5


def run(tool, *arguments):
    result = subprocess.run([tool, *arguments], check=True, stdout=subprocess.PIPE)
    return result.stdout.decode("utf-8")


def read_rows(text):
    return list(csv.DictReader(io.StringIO(text)))


def text_groups(eval_folder, rows):
    """Problems that share a text (byte for byte) belong to one group."""
    parent = list(range(len(rows)))

    def find(i):
        while parent[i] != i:
            parent[i] = parent[parent[i]]
            i = parent[i]
        return i

    owner = {}
    for i, row in enumerate(rows):
        folder = os.path.join(eval_folder, "pan-train", row["set"], row["problem"])
        for name in sorted(os.listdir(folder)):
            with open(os.path.join(folder, name), "rb") as f:
                digest = hashlib.sha256(f.read()).hexdigest()
            if digest in owner:
                parent[find(i)] = find(owner[digest])
            else:
                owner[digest] = i
    return np.array([find(i) for i in range(len(rows))])


# Figures, as quendry-cli evaluate counts them: a score of exactly 0.5 (or no answer) is unanswered.

def auc(scores, labels):
    positives = scores[labels == 1]
    negatives = scores[labels == 0]
    if len(positives) == 0 or len(negatives) == 0:
        return float("nan")
    greater = (positives[:, None] > negatives[None, :]).sum()
    equal = (positives[:, None] == negatives[None, :]).sum()
    return (greater + 0.5 * equal) / (len(positives) * len(negatives))


def c_at_1(scores, labels):
    n = len(scores)
    answered = scores != 0.5
    right = ((scores > 0.5) == (labels == 1)) & answered
    return (right.sum() + (~answered).sum() * right.sum() / n) / n


def brier(scores, labels):
    return float(np.mean((scores - labels) ** 2))


def ece(scores, labels, bins=10):
    index = np.minimum((scores * bins).astype(int), bins - 1)
    total = 0.0
    for b in range(bins):
        inside = index == b
        if inside.any():
            total += inside.sum() * abs(scores[inside].mean() - labels[inside].mean())
    return total / len(scores)


def figures(scores, labels):
    return auc(scores, labels), c_at_1(scores, labels), brier(scores, labels), ece(scores, labels)


def matrix(rows, names):
    return np.array([[float(row[name]) for name in names] for row in rows])


def fit(x, y, strength):
    mean = x.mean(axis=0)
    scale = x.std(axis=0)
    scale[scale == 0] = 1.0
    model = LogisticRegression(C=strength, max_iter=10000)
    model.fit((x - mean) / scale, y)
    return mean, scale, model.coef_[0], model.intercept_[0]


def predict(x, mean, scale, weights, intercept):
    return 1.0 / (1.0 + np.exp(-(intercept + ((x - mean) / scale) @ weights)))


def cross_validated(x, y, groups, strength):
    folds = StratifiedGroupKFold(n_splits=FOLDS, shuffle=True, random_state=SEED)
    predictions = np.zeros(len(y))
    for train, test in folds.split(x, y, groups):
        predictions[test] = predict(x[test], *fit(x[train], y[train], strength))
    return predictions


def log_loss(p, y):
    p = np.clip(p, 1e-12, 1 - 1e-12)
    return float(-np.mean(y * np.log(p) + (1 - y) * np.log(1 - p)))


def cannot_tell_length(shorter, predictions, y):
    # Below the lengths the training problems cover, the model has seen nothing to go by.
    length = int(np.percentile(shorter, UNCOVERED_PERCENTILE)) // LENGTH_STEP * LENGTH_STEP
    for limit in range(LENGTH_STEP, 2001, LENGTH_STEP):
        below = shorter < limit
        if below.sum() >= FEWEST_SHORT and auc(predictions[below], y[below]) <= NO_BETTER_THAN:
            length = limit
    return length


def read_model(path):
    features, words, intercept, length = {}, [], None, None
    with open(path) as f:
        for line in f:
            fields = line.split()
            if not fields:
                continue
            if fields[0] == "feature":
                features[fields[1]] = tuple(float(v) for v in fields[2:])
            elif fields[0] == "intercept":
                intercept = float(fields[1])
            elif fields[0] == "cannot-tell-below":
                length = int(fields[1])
            elif fields[0] == "word":
                words.append(line.rstrip("\n"))
    return features, words, intercept, length


def check(options, root):
    tool = os.path.join(options.build, "bin", "quendry_estimate_features")
    dictionary = os.path.join(root, "data", "Dct.txt")
    training = [os.path.join(options.eval, "pan-train", name) for name in TRAINING_SETS]
    features, words, intercept, length = read_model(options.output)
    names = run(tool, "names").split()
    with tempfile.NamedTemporaryFile("w", suffix=".txt", delete=False) as words_file:
        words_file.write("\n".join(words) + "\n")
    try:
        rows = read_rows(run(tool, "features", "--dictionary", dictionary, "--words", words_file.name, *training))
    finally:
        os.unlink(words_file.name)
    estimates = read_rows(run(tool, "estimates", "--dictionary", dictionary, *training))
    model = tuple(np.array([features[n][k] for n in names]) for k in range(3)) + (intercept,)
    worst = 0.0
    for row, estimate in zip(rows, estimates):
        words_shorter = min(int(row["unknown_words"]), int(row["known_words"]))
        expected = None
        if row["comparable"] == "1" and words_shorter >= length:
            expected = float(predict(matrix([row], names), *model)[0])
        got = float(estimate["probability"]) if estimate["state"] == "estimate" else None
        if (expected is None) != (got is None):
            print(f"{row['set']}/{row['problem']}: the program says {estimate['state']}, the model file "
                  f"{'cannot tell' if expected is None else 'an estimate'}")
            return 1
        if expected is not None:
            worst = max(worst, abs(expected - got))
    print(f"{len(rows)} problems; largest difference between the program and the model file: {worst:.2e}")
    return 0 if worst < 1e-6 else 1


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    root = os.path.dirname(here)
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--build", default=os.path.join(root, "build"), help="the build folder")
    parser.add_argument("--eval", default=os.path.join(root, "..", "shared", "eval"), help="the labelled sets")
    parser.add_argument("--output", default=os.path.join(root, "analysis", "estimate", "same-writer-model.txt"))
    parser.add_argument("--check", action="store_true", help="compare the program's estimates with the model file")
    options = parser.parse_args()
    if options.check:
        return check(options, root)

    tool = os.path.join(options.build, "bin", "quendry_estimate_features")
    dictionary = os.path.join(root, "data", "Dct.txt")
    training = [os.path.join(options.eval, "pan-train", name) for name in TRAINING_SETS]
    reports = [os.path.join(options.eval, name) for name in REPORT_SETS]
    reports = [folder for folder in reports if os.path.isdir(folder)]

    names = run(tool, "names").split()
    vocabulary = run(tool, "vocabulary", "--count", str(WORD_COUNT), "--piece-words", str(PIECE_WORDS), *training)
    word_lines = [line for line in vocabulary.splitlines() if line.startswith("word ")]
    with tempfile.NamedTemporaryFile("w", suffix=".txt", delete=False) as words_file:
        words_file.write("\n".join(word_lines) + "\n")
    try:
        common = ["--dictionary", dictionary, "--words", words_file.name, "--piece-words", str(PIECE_WORDS),
                  "--most-piece-pairs", str(MOST_PIECE_PAIRS)]
        train_rows = read_rows(run(tool, "features", *common, *training))
        report_rows = read_rows(run(tool, "features", *common, *reports)) if reports else []
    finally:
        os.unlink(words_file.name)

    # Problems the rules refuse (no piece pair to compare) get no estimate and are left out of the fit.
    comparable = np.array([row["comparable"] == "1" for row in train_rows])
    fit_rows = [row for row, ok in zip(train_rows, comparable) if ok]
    x = matrix(fit_rows, names)
    y = np.array([int(row["same_writer"]) for row in fit_rows])
    groups = text_groups(options.eval, fit_rows)
    print(f"training: {len(train_rows)} problems, {len(fit_rows)} comparable, {len(set(groups))} groups of problems "
          f"sharing no text")

    losses = {}
    for strength in STRENGTHS:
        losses[strength] = log_loss(cross_validated(x, y, groups, strength), y)
        print(f"  C={strength:<6} cross-validated log loss {losses[strength]:.4f}")
    strength = min(STRENGTHS, key=lambda s: (losses[s], s))
    predictions = cross_validated(x, y, groups, strength)

    shorter = np.array([min(int(row["unknown_words"]), int(row["known_words"])) for row in fit_rows])
    length = cannot_tell_length(shorter, predictions, y)
    print(f"C={strength}; cannot tell below {length} words (shorter text)")
    print("  cross-validated AUC by the shorter text's words:")
    edges = [0, 250, 300, 350, 400, 500, 600, 700, 800, 1000, 1500, 100000]
    for low, high in zip(edges, edges[1:]):
        inside = (shorter >= low) & (shorter < high)
        if inside.sum() >= 10:
            print(f"    {low:>5}-{high:<6} {inside.sum():>4} problems  AUC {auc(predictions[inside], y[inside]):.3f}")

    mean, scale, weights, intercept = fit(x, y, strength)
    answered = shorter >= length
    bands = []
    index = np.minimum((predictions * 10).astype(int), 9)
    for b in range(10):
        inside = answered & (index == b)
        bands.append((b * 10, int(inside.sum()), int(y[inside].sum())))

    with open(options.output, "w", newline="\n") as out:
        out.write("# The same-writer model, written by tools/fit_estimate.py; refit rather than edit.\n")
        out.write(f"# Fitted on {len(fit_rows)} PAN training problems ({', '.join(TRAINING_SETS)}); "
                  f"logistic regression, C={strength}.\n")
        out.write("# The bands count the cross-validated estimates of the training problems that get one.\n")
        out.write("format 1\n")
        out.write(f"piece-words {PIECE_WORDS}\n")
        out.write(f"most-piece-pairs {MOST_PIECE_PAIRS}\n")
        out.write(f"cannot-tell-below {length}\n")
        out.write(f"intercept {intercept:.9g}\n")
        for name, m, s, w in zip(names, mean, scale, weights):
            out.write(f"feature {name} {m:.9g} {s:.9g} {w:.9g}\n")
        for line in word_lines:
            out.write(line + "\n")
        for lower, problems, same in bands:
            out.write(f"band {lower} {problems} {same}\n")

    # The final model as the program reads it: the values as written.
    written, _, written_intercept, _ = read_model(options.output)
    final = tuple(np.array([written[n][k] for n in names]) for k in range(3)) + (written_intercept,)

    def estimate_scores(rows, probabilities):
        """Problems without an estimate (cannot tell, refused) score 0.5: no answer."""
        scores = np.full(len(rows), 0.5)
        for i, (row, p) in enumerate(zip(rows, probabilities)):
            words = min(int(row["unknown_words"]), int(row["known_words"]))
            if row["comparable"] == "1" and words >= length and p is not None:
                scores[i] = p
        return scores

    def percent_scores(rows):
        return np.array([float(row["rules_percent"]) / 100.0 if row["rules_percent"] else 0.5 for row in rows])

    print()
    print(f"{'set':<18}{'n':>4}  {'percentage: AUC   c@1  Brier  ECE':>34}  {'estimate: AUC   c@1  Brier  ECE':>32}  answered")
    cv_by_row = {id(row): p for row, p in zip(fit_rows, predictions)}

    def report(label, rows, probabilities):
        labels = np.array([int(row["same_writer"]) for row in rows])
        percent = figures(percent_scores(rows), labels)
        scores = estimate_scores(rows, probabilities)
        estimate = figures(scores, labels)
        answered_count = int((scores != 0.5).sum())
        print(f"{label:<18}{len(rows):>4}  {'':>12}{percent[0]:.3f} {percent[1]:.3f} {percent[2]:.3f} {percent[3]:.3f}"
              f"  {'':>10}{estimate[0]:.3f} {estimate[1]:.3f} {estimate[2]:.3f} {estimate[3]:.3f}  {answered_count:>4}")

    for name in TRAINING_SETS:
        rows = [row for row in train_rows if row["set"] == name]
        report(name + " (cv)", rows, [cv_by_row.get(id(row)) for row in rows])
    report("training (cv)", train_rows, [cv_by_row.get(id(row)) for row in train_rows])
    for name in REPORT_SETS:
        rows = [row for row in report_rows if row["set"] == name]
        if not rows:
            continue
        ok = [row["comparable"] == "1" for row in rows]
        x_report = matrix([row for row, good in zip(rows, ok) if good], names)
        p_report = iter(predict(x_report, *final)) if len(x_report) else iter(())
        report(name, rows, [next(p_report) if good else None for good in ok])

    # A harder figure than the folds above: each training set predicted by a model fitted on the
    # others only, so that its genre was never seen (same strength of regularisation).
    print()
    print("each training set left out of the fit (estimate, problems that get one):")
    fit_sets = np.array([row["set"] for row in fit_rows])
    for name in TRAINING_SETS:
        held = fit_sets == name
        p_held = predict(x[held], *fit(x[~held], y[~held], strength))
        keep = shorter[held] >= length
        a, c, b_, e = figures(p_held[keep], y[held][keep])
        print(f"  {name:<14} {int(keep.sum()):>4}  AUC {a:.3f}  c@1 {c:.3f}  Brier {b_:.3f}  ECE {e:.3f}")

    print()
    print("reliability (cross-validated training estimates):")
    for lower, problems, same in bands:
        share = f"{100.0 * same / problems:5.1f}% by one writer" if problems else ""
        print(f"  {lower:>3}-{lower + 10:<3}% {problems:>4} problems  {share}")
    print(f"wrote {options.output}")


if __name__ == "__main__":
    sys.exit(main())
