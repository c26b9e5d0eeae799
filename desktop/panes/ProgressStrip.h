#pragma once

#include <QPointer>
#include <QProgressBar>
#include <QWidget>

namespace quendry {

// The main window's progress strip as a long task elsewhere sees it: shown with an empty bar when
// the task begins, filled as it goes, hidden when it ends. An empty strip (no widgets) does nothing.
class ProgressStrip {
public:
    ProgressStrip() = default;
    ProgressStrip(QWidget* strip, QProgressBar* bar)
        : m_strip(strip)
        , m_bar(bar)
    {
    }

    void begin(int steps)
    {
        if (m_bar) {
            m_bar->setMinimum(0);
            m_bar->setMaximum(steps);
            m_bar->setValue(0);
        }
        if (m_strip)
            m_strip->show();
    }

    // The bar shows `done` steps, at most as many as the task has.
    void advance(int done)
    {
        if (m_bar)
            m_bar->setValue(std::min(done, m_bar->maximum()));
    }

    void end()
    {
        if (m_strip)
            m_strip->hide();
    }

private:
    QPointer<QWidget> m_strip;
    QPointer<QProgressBar> m_bar;
};

} // namespace quendry
