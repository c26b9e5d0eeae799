/*
 * Walks a window's focus chain with real key presses and records, for each control reached, its
 * object name and the accessible name a screen reader would read. walk shows and activates the
 * window, finds a first focused control, then presses Tab or Shift+Tab on the current widget until
 * focus returns to the start, stays put or disappears. checkReachedAndNamed compares such a walk
 * with the expected order of controls and returns a failure message, or an empty string when all
 * is well.
 */
#include "tests/support/FocusWalk.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QToolBar>
#include <QToolButton>
#include <QWidget>
#include <QtTest>

namespace quendry::test {
namespace {

// A toolbar button is named after its action, which carries the object name.
QString stopName(QWidget* widget)
{
    // A toolbar button whose action has an empty object name falls back to the button's own name.
    if (auto* button = qobject_cast<QToolButton*>(widget);
        button && button->defaultAction() && !button->defaultAction()->objectName().isEmpty())
        return button->defaultAction()->objectName();
    return widget->objectName();
}

QList<FocusStop> walk(QWidget& window, Qt::Key key)
{
    window.show();
    window.activateWindow();
    // Without an active window there is no keyboard focus to follow, so the walk is empty.
    if (!QTest::qWaitForWindowActive(&window))
        return {};
    // From the first control of the chain.
    QWidget* first = window.focusWidget();
    // When no control inside the window has focus, one Tab from the window itself picks the first
    // stop of the chain.
    if (!first || !window.isAncestorOf(first)) {
        window.setFocus(Qt::TabFocusReason);
        QTest::keyClick(&window, Qt::Key_Tab);
        first = QApplication::focusWidget();
    }
    if (!first)
        return {};
    QList<FocusStop> stops;
    QWidget* current = first;
    // The bound of 200 steps ends a chain that cycles without ever coming back to its first
    // control.
    for (int step = 0; step < 200; ++step) {
        stops.append({current, stopName(current), accessibleName(current)});
        QTest::keyClick(current, key);
        QWidget* next = QApplication::focusWidget();
        // Ends on lost focus, on the start reached again, or on a key that did not move the focus.
        if (!next || next == first || next == current)
            break;
        current = next;
    }
    return stops;
}

} // namespace

QList<FocusStop> walkWithTab(QWidget& window)
{
    return walk(window, Qt::Key_Tab);
}

QList<FocusStop> walkWithShiftTab(QWidget& window)
{
    return walk(window, Qt::Key_Backtab);
}

QStringList stopNames(const QList<FocusStop>& stops)
{
    QStringList names;
    for (const FocusStop& stop : stops)
        names.append(stop.objectName);
    return names;
}

QString checkReachedAndNamed(const QList<FocusStop>& walked, const QStringList& expected)
{
    // Tab goes round: the walk is read from the first expected control on, wherever it began.
    QList<FocusStop> stops = walked;
    // Rotates the walk to begin at the first expected name: walked A, B, C, D with expected C
    // first gives C, D, A, B. If that name never appears, the walk stays as it was.
    for (qsizetype i = 0; !expected.isEmpty() && i < walked.size(); ++i) {
        if (walked[i].objectName == expected.first()) {
            stops = walked.mid(i) + walked.mid(0, i);
            break;
        }
    }
    const QString reached = stopNames(stops).join(QStringLiteral(", "));
    qsizetype from = 0;
    for (const QString& name : expected) {
        qsizetype found = -1;
        // Each name is searched only after the previous match, so order counts but other stops may
        // lie between.
        for (qsizetype i = from; i < stops.size(); ++i) {
            if (stops[i].objectName == name) {
                found = i;
                break;
            }
        }
        if (found < 0)
            return QStringLiteral("%1 not reached (in this order) by Tab; reached: %2").arg(name, reached);
        if (stops[found].accessibleName.trimmed().isEmpty())
            return QStringLiteral("%1 has no accessible name").arg(name);
        from = found + 1;
    }
    return {};
}

QString accessibleName(QWidget* widget)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Name) : QString();
}

QString accessibleDescription(QWidget* widget)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Description) : QString();
}

} // namespace quendry::test
