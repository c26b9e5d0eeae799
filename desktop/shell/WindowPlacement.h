#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

class QWidget;

namespace quendry {

// Keeps stored window positions usable: a window whose title area would lie on no screen (a
// monitor was removed, the resolution shrank) is brought back onto the primary screen.
class WindowPlacement {
public:
    // The band along the window's top that the user needs to see to move it.
    static constexpr int titleBand = 30;
    static constexpr int minimumVisibleWidth = 64;
    static constexpr int minimumVisibleHeight = 10;

    // The top-left corner for a window that would cover `window`: unchanged when its title band
    // shows well enough on one of the screens, otherwise centred on the primary screen (or at its
    // top-left corner when the window is larger).
    static QPoint corrected(const QRect& window, const QList<QRect>& screens, const QRect& primary);

    // The same against the desktop's screens (their available areas).
    static QPoint correctedOnDesktop(const QRect& window);

    // A stored size no larger than the available area of the screen (a stored size of two billion
    // pixels would otherwise make a window of the toolkit's largest size and take gigabytes),
    // though never below the window's minimum. An empty area leaves the size as it is.
    static QSize fitted(const QSize& stored, const QSize& minimum, const QRect& available);
    // The same against the screen at `position`, or the primary screen.
    static QSize fittedOnDesktop(const QSize& stored, const QSize& minimum, std::optional<QPoint> position);
    // Moves the widget to the stored position, corrected as above.
    static void moveOnScreen(QWidget& widget, const QPoint& stored);
};

} // namespace quendry
