/*
 * A timer started in the constructor calls poll every 10 ms. It stops when poll runs the action
 * once on an accepted active modal widget, or when the time limit passes and the modal windows are
 * closed.
 */
#include "tests/support/ModalDriver.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QWidget>

namespace quendry::test {
namespace {

constexpr int pollMs = 10;

} // namespace

ModalDriver::ModalDriver(Match match, Action action)
    : m_match(std::move(match))
    , m_action(std::move(action))
{
    m_timer.setInterval(pollMs);
    connect(&m_timer, &QTimer::timeout, this, &ModalDriver::poll);
    m_timer.start();
}

ModalDriver::ModalDriver(const QString& objectName, Action action)
    : ModalDriver([objectName](QWidget* window) { return window->objectName() == objectName; }, std::move(action))
{
}

ModalDriver::Match ModalDriver::messageBox()
{
    return [](QWidget* window) { return qobject_cast<QMessageBox*>(window) != nullptr; };
}

void ModalDriver::poll()
{
    QWidget* window = QApplication::activeModalWidget();
    if (window && window->isVisible() && m_match(window)) {
        // Stopped before the action, so the timer cannot call poll again while the action runs.
        m_timer.stop();
        m_ran = true;
        m_action(window);
        return;
    }
    // This counts polls, not clock time, so the 10000 ms limit is reached after 1000 polls.
    m_waitedMs += pollMs;
    if (m_waitedMs < timeLimitMs)
        return;
    m_timer.stop();
    while (QWidget* modal = QApplication::activeModalWidget()) {
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
        QApplication::processEvents();
        // A window that stays active after closing would otherwise make this loop spin forever.
        if (QApplication::activeModalWidget() == modal)
            break;
    }
}

} // namespace quendry::test
