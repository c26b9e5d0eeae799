/*
 * Checks ColorValue, which holds a colour as one 32-bit value and reads and writes it as text: a
 * name, a decimal number, or $ followed by hex digits. Below a top byte of 0, the bytes run blue,
 * green, red from high to low. A top byte of 255 marks a desktop colour, which toColor takes from
 * the QPalette it is given. toText writes a name whenever the value has one and hex otherwise,
 * while contrast and contrastWarning judge a text colour against a background.
 */
#include "desktop/settings/ColorValue.h"

#include <QPalette>
#include <QtTest>

#include <cmath>

using namespace quendry;

class ColorValueTest : public QObject {
    Q_OBJECT

private slots:
    void everyNameReadsBackAsItself_data();
    void everyNameReadsBackAsItself();
    void ordinaryColors_data();
    void ordinaryColors();
    void readingText_data();
    void readingText();
    void unreadableText_data();
    void unreadableText();
    void desktopColorsFollowThePalette();
    void contrast_data();
    void contrast();
};

// Lists all 52 names, and the count check catches a name dropped from the list.
void ColorValueTest::everyNameReadsBackAsItself_data()
{
    QTest::addColumn<QString>("name");
    const char* const names[] = {"clBlack", "clMaroon", "clGreen", "clOlive", "clNavy", "clPurple", "clTeal", "clGray",
        "clSilver", "clRed", "clLime", "clYellow", "clBlue", "clFuchsia", "clAqua", "clWhite", "clMoneyGreen",
        "clSkyBlue", "clCream", "clMedGray", "clActiveBorder", "clActiveCaption", "clAppWorkSpace", "clBackground",
        "clBtnFace", "clBtnHighlight", "clBtnShadow", "clBtnText", "clCaptionText", "clDefault",
        "clGradientActiveCaption", "clGradientInactiveCaption", "clGrayText", "clHighlight", "clHighlightText",
        "clHotLight", "clInactiveBorder", "clInactiveCaption", "clInactiveCaptionText", "clInfoBk", "clInfoText",
        "clMenu", "clMenuBar", "clMenuHighlight", "clMenuText", "clNone", "clScrollBar", "cl3DDkShadow", "cl3DLight",
        "clWindow", "clWindowFrame", "clWindowText"};
    QCOMPARE(std::size(names), std::size_t{52});
    for (const char* name : names)
        QTest::newRow(name) << QString::fromLatin1(name);
}

void ColorValueTest::everyNameReadsBackAsItself()
{
    QFETCH(QString, name);
    const auto color = ColorValue::fromText(name);
    QVERIFY(color.has_value());
    QCOMPARE(color->toText(), name);
    // The numeric form of a named colour is written back by its name.
    const QString hex = QStringLiteral("$%1").arg(color->value(), 8, 16, QLatin1Char('0')).toUpper();
    QCOMPARE(ColorValue::fromText(hex)->toText(), name);
}

void ColorValueTest::ordinaryColors_data()
{
    QTest::addColumn<QColor>("color");
    QTest::addColumn<QString>("text");

    // 18, 52 and 86 are hex 12, 34 and 56, and red lands in the lowest byte, giving $00563412.
    QTest::newRow("bytes blue, green, red") << QColor(18, 52, 86) << "$00563412";
    QTest::newRow("pure red has its name") << QColor(255, 0, 0) << "clRed";
    QTest::newRow("the default upper colour") << QColor(0, 0, 255) << "clBlue";
    QTest::newRow("the default lower colour") << QColor(0, 128, 0) << "clGreen";
    QTest::newRow("sky blue") << QColor(166, 202, 240) << "clSkyBlue";
    // Red 1 sits in the lowest byte, and this value has no name, so hex is written.
    QTest::newRow("almost black") << QColor(1, 0, 0) << "$00000001";
    QTest::newRow("alpha is dropped") << QColor(18, 52, 86, 10) << "$00563412";
}

// Text written from a colour must read back to the same red, green and blue. Alpha is not kept, so
// the expected colour is built without it.
void ColorValueTest::ordinaryColors()
{
    QFETCH(QColor, color);
    QFETCH(QString, text);

    const ColorValue value = ColorValue::fromColor(color);
    QCOMPARE(value.toText(), text);
    const auto read = ColorValue::fromText(text);
    QVERIFY(read.has_value());
    QCOMPARE(read->toColor(QPalette()), QColor(color.red(), color.green(), color.blue()));
}

void ColorValueTest::readingText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("writtenAs");

    QTest::newRow("name in capitals") << "CLRED"
                                      << "clRed";
    QTest::newRow("name in small letters") << "clwindowtext"
                                           << "clWindowText";
    // 255 is red alone, the value $000000FF, which has a name.
    QTest::newRow("decimal") << "255"
                             << "clRed";
    // 5649426 is hex 563412, the same value as the first ordinary colour.
    QTest::newRow("decimal of no name") << "5649426"
                                        << "$00563412";
    // -16777208 taken as 32 bits is $FF000008, which is a desktop colour.
    QTest::newRow("negative decimal: a desktop colour") << "-16777208"
                                                        << "clWindowText";
    QTest::newRow("hexadecimal in small letters") << "$00563412"
                                                  << "$00563412";
    // Short hex is read as a value, so $ff equals $000000FF.
    QTest::newRow("hexadecimal, short") << "$ff"
                                        << "clRed";
    // Desktop colour 13, hex 0D.
    QTest::newRow("desktop colour by number") << "$FF00000D"
                                              << "clHighlight";
}

void ColorValueTest::readingText()
{
    QFETCH(QString, text);
    QFETCH(QString, writtenAs);
    const auto color = ColorValue::fromText(text);
    QVERIFY(color.has_value());
    QCOMPARE(color->toText(), writtenAs);
}

// Each of these must give nullopt rather than a guessed colour.
void ColorValueTest::unreadableText_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("empty") << "";
    QTest::newRow("not a colour") << "purple-ish";
    QTest::newRow("a dollar alone") << "$";
    QTest::newRow("signed hexadecimal") << "$-1";
    QTest::newRow("more than 32 bits") << "$100000000";
    QTest::newRow("decimal beyond 32 bits") << "4294967296";
    // Only top bytes 0 and 255 are accepted. With 255, the middle bytes must be zero and the low
    // byte a known index, which 25 is not.
    QTest::newRow("top byte neither 0 nor 255") << "$01000000";
    QTest::newRow("no desktop colour 25") << "$FF000019";
    QTest::newRow("desktop colour with middle bytes") << "$FF000108";
    QTest::newRow("name with a blank") << "clRed ";
}

void ColorValueTest::unreadableText()
{
    QFETCH(QString, text);
    QCOMPARE(ColorValue::fromText(text), std::nullopt);
}

// windowText and clHighlight take their colour from whichever palette toColor is given, while a
// value made by fromRgb does not follow the palette.
void ColorValueTest::desktopColorsFollowThePalette()
{
    QPalette light;
    light.setColor(QPalette::Text, QColor(10, 20, 30));
    light.setColor(QPalette::Highlight, QColor(40, 50, 60));
    QPalette dark;
    dark.setColor(QPalette::Text, QColor(200, 210, 220));

    QCOMPARE(ColorValue::windowText().toColor(light), QColor(10, 20, 30));
    QCOMPARE(ColorValue::windowText().toColor(dark), QColor(200, 210, 220));
    QCOMPARE(ColorValue::fromText(QStringLiteral("clHighlight"))->toColor(light), QColor(40, 50, 60));
    QVERIFY(ColorValue::windowText().followsPalette());
    QVERIFY(!ColorValue::fromRgb(0, 0, 0).followsPalette());
}

// The ratio is the same either way round: 1 for equal colours, and 21 for black against white.
void ColorValueTest::contrast_data()
{
    QTest::addColumn<QColor>("text");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<double>("ratio");
    QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
    QTest::newRow("the same colour") << QColor(128, 0, 128) << QColor(128, 0, 128) << 1.0;
    QTest::newRow("either way round") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
    QTest::newRow("blue on white") << QColor(0, 0, 255) << QColor(Qt::white) << 8.59;
    QTest::newRow("purple on the dark panes") << QColor(128, 0, 128) << QColor(30, 31, 35) << 1.75;
}

void ColorValueTest::contrast()
{
    QFETCH(QColor, text);
    QFETCH(QColor, background);
    QFETCH(double, ratio);
    // Expected ratios carry two decimals, so a gap under 0.01 passes.
    QVERIFY2(std::abs(ColorValue::contrast(text, background) - ratio) < 0.01,
        qPrintable(QString::number(ColorValue::contrast(text, background))));
    // A warning is given exactly when the ratio falls below minimumContrast.
    QCOMPARE(ColorValue::contrastWarning(text, background, QStringLiteral("the upper window")).has_value(),
        ratio < ColorValue::minimumContrast);
}

QTEST_GUILESS_MAIN(ColorValueTest)
#include "ColorValue_test.moc"
