/*
 * Restores a dialog's size and position from the settings store and writes them back. Width and
 * height are read with their defaults and fitted to the desktop, but never below
 * smallestReadableSize. Left and top are read without defaults, and the pair is used only when
 * both parse. The two constructors differ only in whether width and height are kept, and both
 * restore and store follow that choice.
 */
#include "desktop/shell/DialogPlacement.h"

#include "desktop/shell/WindowPlacement.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace quendry {

DialogPlacement::DialogPlacement(SettingsStore& settings, Setting left, Setting top)
    : m_settings(settings)
    , m_left(left)
    , m_top(top)
{
}

DialogPlacement::DialogPlacement(SettingsStore& settings, Setting left, Setting top, Setting width, Setting height)
    : m_settings(settings)
    , m_left(left)
    , m_top(top)
    , m_width(width)
    , m_height(height)
{
}

void DialogPlacement::restore(QWidget& window, std::optional<QPoint> designPosition) const
{
    // number(), not numberOrDefault, so a missing or non-numeric edge writes nothing back and
    // leaves the placement to the design position or centring.
    const auto left = m_settings.number(m_left);
    const auto top = m_settings.number(m_top);
    if (m_width && m_height) {
        const int width = m_settings.numberOrDefault(*m_width);
        const int height = m_settings.numberOrDefault(*m_height);
        // The stored position, or else the design position, goes to the fitting with the size.
        const std::optional<QPoint> stored = left && top ? std::optional<QPoint>(QPoint(*left, *top)) : designPosition;
        window.resize(WindowPlacement::fittedOnDesktop(QSize(width, height), smallestReadableSize(window), stored));
    } else {
        // A dialog without a kept size takes the size its layout asks for.
        window.adjustSize();
    }

    if (left && top) {
        WindowPlacement::moveOnScreen(window, QPoint(*left, *top));
    } else if (designPosition) {
        WindowPlacement::moveOnScreen(window, *designPosition);
    } else if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // Example: a 400x300 window on an available area of 1920x1040 at the origin gets its
        // top-left at (760, 370).
        QRect frame(QPoint(), window.size());
        frame.moveCenter(screen->availableGeometry().center());
        window.move(frame.topLeft());
    }
}

QSize DialogPlacement::smallestReadableSize(const QWidget& window)
{
    // Title bars usually show the title in a bold form of the window's font.
    QFont titleFont = window.font();
    titleFont.setBold(true);
    // Example: a title 240 pixels wide in bold needs 400 pixels with the allowance.
    const int titleWidth = QFontMetrics(titleFont).horizontalAdvance(window.windowTitle()) + titleBarAllowance;
    // Takes the larger of each dimension: a hint of 300x200 and a minimum of 350x0 give 350x200.
    const QSize controls = window.minimumSizeHint().expandedTo(window.minimumSize());
    return QSize(std::max(controls.width(), titleWidth), controls.height());
}

void DialogPlacement::store(const QWidget& window) const
{
    if (m_width && m_height) {
        m_settings.setNumber(*m_width, window.width());
        m_settings.setNumber(*m_height, window.height());
    }
    // Both edges are always written, so the next restore finds the pair it needs.
    m_settings.setNumber(m_left, window.x());
    m_settings.setNumber(m_top, window.y());
}

} // namespace quendry
