#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

namespace quendry::test {

// One control that Tab reached, as a screen reader meets it.
struct FocusStop {
    QWidget* widget = nullptr;
    QString objectName;     // of the control, or of its action for a toolbar button
    QString accessibleName; // what a screen reader says the control is
};

// Shows the window, makes it active and presses Tab from its first control until the focus comes
// back to where it started, so every control in the window's tab chain is visited once. The stops
// in the order Tab reached them; empty when the window could not be made active.
QList<FocusStop> walkWithTab(QWidget& window);

// The same, walking back with Shift+Tab.
QList<FocusStop> walkWithShiftTab(QWidget& window);

// The object names of the stops, in order.
QStringList stopNames(const QList<FocusStop>& stops);

// Empty when every name in `expected` was reached, in that order counted round from the first of
// them (others may lie between), with a non-empty accessible name; otherwise what is wrong, for the
// test's failure message.
QString checkReachedAndNamed(const QList<FocusStop>& stops, const QStringList& expected);

// The accessible name and description of a widget, as QAccessible gives them.
QString accessibleName(QWidget* widget);
QString accessibleDescription(QWidget* widget);

} // namespace quendry::test
