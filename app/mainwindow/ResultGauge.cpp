/*
 * Draws a bar of fixed height whose filled share is the value in 0..100, with the value and "%"
 * centred in bold. setValue clamps the value, then updates the accessible name and repaints only
 * when the value changes. The tooltip and description come separately from setExplanation.
 */
#include "app/mainwindow/ResultGauge.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include <algorithm>

namespace quendry {

const QColor ResultGauge::barColor(233, 177, 86);
const QColor ResultGauge::backgroundColor(253, 233, 172);
const QColor ResultGauge::textColor(0, 0, 0);

ResultGauge::ResultGauge(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("resultGauge"));
    // Only the weight is set, so family and size follow the window's font.
    QFont bold;
    bold.setBold(true);
    setFont(bold);
    // The fixed height matches the height sizeHint reports; only the width stretches.
    setFixedHeight(19);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Reached with Tab, so that a screen reader can read the result and its reasons.
    setFocusPolicy(Qt::TabFocus);
    updateAccessibleName();
}

void ResultGauge::setExplanation(const QString& reasons)
{
    setToolTip(reasons);
    setAccessibleDescription(reasons);
}

void ResultGauge::updateAccessibleName()
{
    setAccessibleName(QStringLiteral("Result: %1 percent").arg(m_value));
}

void ResultGauge::setValue(int value)
{
    const int clamped = std::clamp(value, 0, 100);
    // For example, setValue(150) stores 100, and a later setValue(120) also clamps to 100 and
    // returns without a repaint.
    if (clamped == m_value)
        return;
    m_value = clamped;
    updateAccessibleName();
    update();
}

QString ResultGauge::text() const
{
    return QString::number(m_value) + QLatin1Char('%');
}

QSize ResultGauge::sizeHint() const
{
    return QSize(200, 19);
}

void ResultGauge::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect area = rect();
    painter.fillRect(area, backgroundColor);
    // Multiplying before dividing keeps integer precision: a 200-pixel gauge at 63 fills 12600 /
    // 100 = 126 pixels.
    const int barWidth = area.width() * m_value / 100;
    painter.fillRect(QRect(area.left(), area.top(), barWidth, area.height()), barColor);
    painter.setPen(textColor);
    painter.setFont(font());
    painter.drawText(area, Qt::AlignCenter, text());
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        // Inset by a pixel so the focus frame sits inside the bar's edges.
        focus.rect = area.adjusted(1, 1, -1, -1);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

} // namespace quendry
