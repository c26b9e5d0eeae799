#pragma once

#include "analysis/estimate/SameWriterEstimate.h"
#include "analysis/run/Comparison.h"

#include <QTextBrowser>

#include <optional>

namespace quendry {

// What a result means, in view under the gauge once a comparison is done: the same-writer
// estimate with its one-line meaning and its reliability on the training problems, the warnings
// when the texts' lengths make the percentage say little, and the reasons with their points, the
// rules' and the estimate's. Changing a pane marks it out of date until the next comparison.
class ResultDetails : public QTextBrowser {
    Q_OBJECT

public:
    explicit ResultDetails(QWidget* parent = nullptr);

    // With `note` first when given.
    void showResult(
        const Comparison& comparison, const std::optional<SameWriterEstimate>& estimate, const QString& note = {});
    // The panes no longer hold the texts compared.
    void markStale();
    bool isStale() const { return m_stale; }

    // "Same-writer estimate: 74%", or "Same-writer estimate: cannot tell".
    static QString estimateLine(const std::optional<SameWriterEstimate>& estimate);
    static QString staleText();

private:
    void render();

    QString m_body;
    bool m_stale = false;
};

} // namespace quendry
