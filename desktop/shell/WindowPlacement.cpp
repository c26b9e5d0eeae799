/*
 * Checks stored window geometry against the screens' available areas. corrected and fitted work
 * only on the rectangles they are given. The Desktop variants collect the screens from
 * QGuiApplication and pass them in. moveOnScreen clamps a stored position before correcting it and
 * moving the widget.
 */
#include "desktop/shell/WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace quendry {

QPoint WindowPlacement::corrected(const QRect& window, const QList<QRect>& screens, const QRect& primary)
{
    // Only the top 30 pixels of the window are tested: the area the user drags the window by.
    const QRect band(window.left(), window.top(), window.width(), titleBand);
    for (const QRect& screen : screens) {
        const QRect visible = band.intersected(screen);
        // A window narrower than 64 pixels needs its whole width visible; a 40-pixel-wide window
        // needs 40.
        if (visible.width() >= std::min(minimumVisibleWidth, window.width())
            && visible.height() >= minimumVisibleHeight) {
            return window.topLeft();
        }
    }
    // With no primary screen there is nowhere better to go, so the position stays.
    if (primary.isEmpty())
        return window.topLeft();
    QPoint place = primary.topLeft();
    // On an axis where the window is larger than the screen, it keeps the screen's left or top
    // edge so the title stays reachable. With a primary area of 0,0 1920x1040 and a window 800
    // wide, x becomes 560.
    if (window.width() < primary.width())
        place.rx() += (primary.width() - window.width()) / 2;
    if (window.height() < primary.height())
        place.ry() += (primary.height() - window.height()) / 2;
    return place;
}

QPoint WindowPlacement::correctedOnDesktop(const QRect& window)
{
    QList<QRect> screens;
    for (const QScreen* screen : QGuiApplication::screens())
        screens.append(screen->availableGeometry());
    const QScreen* primary = QGuiApplication::primaryScreen();
    return corrected(window, screens, primary ? primary->availableGeometry() : QRect());
}

QSize WindowPlacement::fitted(const QSize& stored, const QSize& minimum, const QRect& available)
{
    QSize size = stored.expandedTo(minimum);
    // Bounding to the screen and then expanding again lets the minimum win over the screen size:
    // stored 5000x5000 with minimum 400x300 on 1920x1040 gives 1920x1040.
    if (!available.isEmpty())
        size = size.boundedTo(available.size()).expandedTo(minimum);
    return size;
}

QSize WindowPlacement::fittedOnDesktop(const QSize& stored, const QSize& minimum, std::optional<QPoint> position)
{
    const QScreen* screen = position ? QGuiApplication::screenAt(*position) : nullptr;
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return fitted(stored, minimum, screen ? screen->availableGeometry() : QRect());
}

void WindowPlacement::moveOnScreen(QWidget& widget, const QPoint& stored)
{
    // Far beyond any desktop, and safe from overflow when the window's extent is added.
    constexpr int farthest = 1 << 24;
    const QPoint place(std::clamp(stored.x(), -farthest, farthest), std::clamp(stored.y(), -farthest, farthest));
    widget.move(correctedOnDesktop(QRect(place, widget.size())));
}

} // namespace quendry
