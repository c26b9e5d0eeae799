/*
 * Checks the two size and position rules used when a stored window is brought back. corrected
 * takes the window's rectangle, the available screen rectangles and the primary screen, and
 * returns a top-left corner. It keeps the position when enough of the window, including its title
 * band, lies on a screen; otherwise it centres the window on the primary screen. fitted clamps a
 * stored size to the available area but never below the minimum.
 */
#include "desktop/shell/WindowPlacement.h"

#include <QtTest>

using namespace quendry;

class WindowPlacementTest : public QObject {
    Q_OBJECT

private slots:
    void corrected_data();
    void corrected();
    void fitted_data();
    void fitted();
};

void WindowPlacementTest::corrected_data()
{
    QTest::addColumn<QRect>("window");
    QTest::addColumn<QList<QRect>>("screens");
    QTest::addColumn<QPoint>("expected");

    // A primary screen 1920x1040 at the origin, with a second screen to its right.
    const QRect primary(0, 0, 1920, 1040);
    const QRect right(1920, 0, 1280, 1024);
    const QList<QRect> one{primary};
    const QList<QRect> two{primary, right};

    QTest::newRow("inside stays") << QRect(100, 80, 800, 540) << one << QPoint(100, 80);
    QTest::newRow("on the second screen stays") << QRect(2000, 100, 800, 540) << two << QPoint(2000, 100);
    // Centred on the primary: (1920-800)/2 = 560 and (1040-540)/2 = 250.
    QTest::newRow("second screen gone: centred on the primary")
        << QRect(2000, 100, 800, 540) << one << QPoint(560, 250);
    QTest::newRow("title band above the screen") << QRect(100, -200, 800, 540) << one << QPoint(560, 250);
    // At x = -700 the right 100 pixels of the 800-wide window are on the screen, so it stays; at
    // -780 only 20 pixels remain, and it is centred.
    QTest::newRow("mostly left of the screen, title still grabbable")
        << QRect(-700, 50, 800, 540) << one << QPoint(-700, 50);
    QTest::newRow("only a sliver left of the screen") << QRect(-780, 50, 800, 540) << one << QPoint(560, 250);
    // Only 5 pixels of the window are left above the bottom edge at 1040, and that is not enough.
    QTest::newRow("below the screen") << QRect(100, 1035, 800, 540) << one << QPoint(560, 250);
    // A 2500x1200 window cannot be centred inside 1920x1040, so it goes to the primary screen's
    // top-left corner.
    QTest::newRow("larger than the screen goes to its corner") << QRect(5000, 5000, 2500, 1200) << one << QPoint(0, 0);
    // Centring includes the screen's offset: 100 + (1000-400)/2 = 400 and 30 + (800-420)/2 = 220.
    QTest::newRow("primary with an offset")
        << QRect(-5000, 0, 400, 420) << QList<QRect>{QRect(100, 30, 1000, 800)} << QPoint(400, 220);
}

void WindowPlacementTest::corrected()
{
    QFETCH(QRect, window);
    QFETCH(QList<QRect>, screens);
    QFETCH(QPoint, expected);
    // The first screen in each row serves as the primary.
    QCOMPARE(WindowPlacement::corrected(window, screens, screens.first()), expected);
}

void WindowPlacementTest::fitted_data()
{
    QTest::addColumn<QSize>("stored");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QSize>("expected");
    // Must match the minimum passed to fitted below.
    const QSize minimum(400, 420);
    const QRect screen(0, 0, 1920, 1040);
    QTest::newRow("fits") << QSize(800, 540) << screen << QSize(800, 540);
    // Each side is clamped on its own: the width drops to 1920 and the height is kept.
    QTest::newRow("wider than the screen") << QSize(3000, 540) << screen << QSize(1920, 540);
    // The largest int on both sides must clamp to the screen without overflowing.
    QTest::newRow("two billion pixels") << QSize(2147483647, 2147483647) << screen << QSize(1920, 1040);
    QTest::newRow("below the minimum") << QSize(300, 300) << screen << minimum;
    // The minimum wins over a screen that is smaller than it.
    QTest::newRow("a screen smaller than the minimum") << QSize(800, 540) << QRect(0, 0, 320, 240) << minimum;
    // A null rectangle means no screen is known, so the stored size is kept as it is.
    QTest::newRow("no screen known") << QSize(5000, 5000) << QRect() << QSize(5000, 5000);
}

void WindowPlacementTest::fitted()
{
    QFETCH(QSize, stored);
    QFETCH(QRect, available);
    QFETCH(QSize, expected);
    QCOMPARE(WindowPlacement::fitted(stored, QSize(400, 420), available), expected);
}

QTEST_GUILESS_MAIN(WindowPlacementTest)
#include "WindowPlacement_test.moc"
