/*
 * Checks the settings dialog against a temporary settings store and two real text panes. It covers
 * what the dialog shows when built, what Save and Exit write back, where it places itself, which
 * signals its history buttons send, its warning for hard-to-read colours and its Tab order. Each
 * test builds a Fixture, optionally changes the store, then calls open(), and finds controls by
 * object name through child<>. Tests that click a colour button first install a function with
 * setColorChooser that returns the colour to use, or nullopt for a cancelled choice.
 */
#include "app/mainwindow/TextPane.h"
#include "app/settings/SettingsDialog.h"
#include "desktop/settings/ColorValue.h"
#include "desktop/settings/SettingsStore.h"
#include "desktop/shell/MessageBox.h"
#include "tests/support/Child.h"
#include "tests/support/FocusWalk.h"
#include "tests/support/GuiTestFolder.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>
#include <QtTest>

using namespace quendry;
using quendry::test::child;
using quendry::test::GuiTestFolder;

namespace {

// The panes the Settings window works on, over a temporary folder and store.
struct Fixture {
    // Members are built in declaration order, so the temporary folder and its store exist before
    // the panes and before the constructor body runs.
    GuiTestFolder folder{GuiTestFolder::Dictionary::Missing};
    TextPane upper{Pane::Upper};
    TextPane lower{Pane::Lower};

    Fixture()
    {
        // The store starts with both ticks on and named colours. The panes get the RGB values the
        // tests expect the dialog to read back.
        SettingsStore& settings = folder.settings();
        settings.setText(Setting::Hist, QStringLiteral("1"));
        settings.setText(Setting::StrColor, QStringLiteral("1"));
        settings.setText(Setting::Color1, QStringLiteral("clBlue"));
        settings.setText(Setting::Color2, QStringLiteral("clGreen"));
        upper.setTextColor(ColorValue::fromRgb(0, 0, 255));
        lower.setTextColor(ColorValue::fromRgb(0, 128, 0));
    }

    // Each call builds a new dialog. Tests that want other starting values change the store before
    // calling it.
    std::unique_ptr<SettingsDialog> open() { return std::make_unique<SettingsDialog>(folder.settings(), upper, lower); }
};

} // namespace

class SettingsDialogTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { test::prepareGuiTests(); }
    void openingShowsTheStoredValues_data();
    void openingShowsTheStoredValues();
    void clearingFontColorStoresWindowText();
    void chosenColorIsStoredInItsTextForm();
    void exitWritesNothingButThePlacement();
    void placementComesBack();
    void placementOffEveryScreenIsCorrected();
    void historyButtonsAskForTheHistory();
    void hardToReadColourIsTold_data();
    void hardToReadColourIsTold();
    void tabReachesAndNamesEveryControl();
};

void SettingsDialogTest::openingShowsTheStoredValues_data()
{
    QTest::addColumn<QString>("hist");
    QTest::addColumn<QString>("strColor");
    QTest::addColumn<bool>("historyTicked");
    QTest::addColumn<bool>("fontColorTicked");

    // Only the exact text "1" ticks a box; "yes" and "true" both count as off.
    QTest::newRow("both on") << "1"
                             << "1" << true << true;
    QTest::newRow("both off") << "0"
                              << "0" << false << false;
    QTest::newRow("anything but 1 is off") << "yes"
                                           << "true" << false << false;
}

void SettingsDialogTest::openingShowsTheStoredValues()
{
    QFETCH(QString, hist);
    QFETCH(QString, strColor);
    QFETCH(bool, historyTicked);
    QFETCH(bool, fontColorTicked);

    Fixture fixture;
    fixture.folder.settings().setText(Setting::Hist, hist);
    fixture.folder.settings().setText(Setting::StrColor, strColor);
    auto dialog = fixture.open();
    QCOMPARE(child<QCheckBox>(*dialog, "historyCheck")->isChecked(), historyTicked);
    QCOMPARE(child<QCheckBox>(*dialog, "fontColorCheck")->isChecked(), fontColorTicked);
    // The colour buttons are enabled exactly when the font-colour box is ticked.
    QCOMPARE(child<QPushButton>(*dialog, "upperColorButton")->isEnabled(), fontColorTicked);
    QCOMPARE(child<QPushButton>(*dialog, "lowerColorButton")->isEnabled(), fontColorTicked);
    QCOMPARE(dialog->upperColor(), ColorValue::fromRgb(0, 0, 255));
    QCOMPARE(dialog->lowerColor(), ColorValue::fromRgb(0, 128, 0));
    // The dialog opens at its fixed client size whatever the stored values are.
    QCOMPARE(dialog->size(), QSize(SettingsDialog::clientWidth, SettingsDialog::clientHeight));
}

void SettingsDialogTest::clearingFontColorStoresWindowText()
{
    Fixture fixture;
    auto dialog = fixture.open();
    child<QCheckBox>(*dialog, "fontColorCheck")->setChecked(false);
    child<QCheckBox>(*dialog, "historyCheck")->setChecked(false);
    // Unticking font colour disables the colour buttons before Save is clicked.
    QVERIFY(!child<QPushButton>(*dialog, "upperColorButton")->isEnabled());
    QTest::mouseClick(child<QPushButton>(*dialog, "saveButton"), Qt::LeftButton);

    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    SettingsStore& settings = fixture.folder.settings();
    QCOMPARE(settings.text(Setting::Hist), QStringLiteral("0"));
    QCOMPARE(settings.text(Setting::StrColor), QStringLiteral("0"));
    // With font colour off, Save stores clWindowText for both panes and gives both panes the
    // window-text colour, replacing blue and green.
    QCOMPARE(settings.text(Setting::Color1), QStringLiteral("clWindowText"));
    QCOMPARE(settings.text(Setting::Color2), QStringLiteral("clWindowText"));
    QCOMPARE(fixture.upper.textColor(), ColorValue::windowText());
    QCOMPARE(fixture.lower.textColor(), ColorValue::windowText());
}

void SettingsDialogTest::chosenColorIsStoredInItsTextForm()
{
    Fixture fixture;
    auto dialog = fixture.open();
    QColor offered;
    // The chooser records the colour it is offered, which must be the upper pane's current blue,
    // and answers 18, 52, 86.
    dialog->setColorChooser([&offered](const QColor& initial, QWidget*) -> std::optional<QColor> {
        offered = initial;
        return QColor(18, 52, 86);
    });
    QTest::mouseClick(child<QPushButton>(*dialog, "upperColorButton"), Qt::LeftButton);
    QCOMPARE(offered, QColor(0, 0, 255));
    // A cancelled chooser keeps the colour.
    dialog->setColorChooser([](const QColor&, QWidget*) -> std::optional<QColor> { return std::nullopt; });
    QTest::mouseClick(child<QPushButton>(*dialog, "lowerColorButton"), Qt::LeftButton);
    QTest::mouseClick(child<QPushButton>(*dialog, "saveButton"), Qt::LeftButton);

    // 18, 52, 86 are hex 12, 34, 56, and the stored text is "$00" followed by those bytes in
    // reverse order. The lower colour stays clGreen because its chooser was cancelled.
    QCOMPARE(fixture.folder.settings().text(Setting::Color1), QStringLiteral("$00563412"));
    QCOMPARE(fixture.folder.settings().text(Setting::Color2), QStringLiteral("clGreen"));
    QCOMPARE(fixture.upper.textColor(), ColorValue::fromRgb(18, 52, 86));
    QCOMPARE(fixture.lower.textColor(), ColorValue::fromRgb(0, 128, 0));
    QCOMPARE(fixture.upper.editor()->palette().color(QPalette::Text), QColor(18, 52, 86));
}

void SettingsDialogTest::exitWritesNothingButThePlacement()
{
    Fixture fixture;
    auto dialog = fixture.open();
    // Exit discards the red pick and both unticked boxes.
    dialog->setColorChooser([](const QColor&, QWidget*) -> std::optional<QColor> { return QColor(255, 0, 0); });
    QTest::mouseClick(child<QPushButton>(*dialog, "upperColorButton"), Qt::LeftButton);
    child<QCheckBox>(*dialog, "historyCheck")->setChecked(false);
    child<QCheckBox>(*dialog, "fontColorCheck")->setChecked(false);
    QTest::mouseClick(child<QPushButton>(*dialog, "exitButton"), Qt::LeftButton);

    QCOMPARE(dialog->result(), int(QDialog::Rejected));
    SettingsStore& settings = fixture.folder.settings();
    QCOMPARE(settings.text(Setting::Hist), QStringLiteral("1"));
    QCOMPARE(settings.text(Setting::StrColor), QStringLiteral("1"));
    QCOMPARE(settings.text(Setting::Color1), QStringLiteral("clBlue"));
    QCOMPARE(settings.text(Setting::Color2), QStringLiteral("clGreen"));
    QCOMPARE(fixture.upper.textColor(), ColorValue::fromRgb(0, 0, 255));
    QCOMPARE(fixture.lower.textColor(), ColorValue::fromRgb(0, 128, 0));
    // Exit still records the dialog's position in SettingsLeft and SettingsTop.
    QVERIFY(settings.number(Setting::SettingsLeft).has_value());
    QVERIFY(settings.number(Setting::SettingsTop).has_value());
}

void SettingsDialogTest::placementComesBack()
{
    Fixture fixture;
    auto first = fixture.open();
    // With no stored placement, the dialog opens at designPosition.
    QCOMPARE(first->pos(), SettingsDialog::designPosition);
    first->move(150, 120);
    first->reject();
    // reject stores the moved position, and the first dialog is destroyed before the second one is
    // built from the store.
    first.reset();

    auto second = fixture.open();
    QCOMPARE(second->pos(), QPoint(150, 120));
}

void SettingsDialogTest::placementOffEveryScreenIsCorrected()
{
    Fixture fixture;
    // -30000 and 40000 put the stored corner far outside any screen. The dialog must still end up
    // wholly inside the primary screen's available area.
    fixture.folder.settings().setNumber(Setting::SettingsLeft, -30000);
    fixture.folder.settings().setNumber(Setting::SettingsTop, 40000);
    auto dialog = fixture.open();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QVERIFY2(screen.contains(QRect(dialog->pos(), dialog->size())),
        qPrintable(QStringLiteral("dialog at %1,%2").arg(dialog->x()).arg(dialog->y())));
}

void SettingsDialogTest::historyButtonsAskForTheHistory()
{
    Fixture fixture;
    auto dialog = fixture.open();
    dialog->show();
    QSignalSpy viewer(dialog.get(), &SettingsDialog::historyViewerRequested);
    QSignalSpy clear(dialog.get(), &SettingsDialog::historyClearRequested);
    QTest::mouseClick(child<QPushButton>(*dialog, "historyButton"), Qt::LeftButton);
    // Each button emits its own request once and leaves the other signal alone.
    QCOMPARE(viewer.count(), 1);
    QCOMPARE(clear.count(), 0);
    QTest::mouseClick(child<QPushButton>(*dialog, "clearHistoryButton"), Qt::LeftButton);
    QCOMPARE(viewer.count(), 1);
    QCOMPARE(clear.count(), 1);
    // Neither closes the window nor writes a setting.
    QVERIFY(dialog->isVisible());
    // An empty SettingsLeft shows that no placement was written while the dialog stayed open.
    QVERIFY(fixture.folder.settings().text(Setting::SettingsLeft).isEmpty());
}

void SettingsDialogTest::hardToReadColourIsTold_data()
{
    QTest::addColumn<QColor>("chosen");
    QTest::addColumn<bool>("warned");
    // Against the white panes of the plain look; 4.5 to 1 is the least that reads easily.
    QTest::newRow("navy") << QColor(0, 0, 128) << false;
    QTest::newRow("grey at 4.6 to 1") << QColor(0x75, 0x75, 0x75) << false;
    QTest::newRow("grey at 4.4 to 1") << QColor(0x78, 0x78, 0x78) << true;
    QTest::newRow("yellow") << QColor(255, 255, 0) << true;
}

void SettingsDialogTest::hardToReadColourIsTold()
{
    QFETCH(QColor, chosen);
    QFETCH(bool, warned);
    Fixture fixture;
    MessageBox::clearShown();
    const auto dialog = fixture.open();
    dialog->setColorChooser([chosen](const QColor&, QWidget*) { return std::optional<QColor>(chosen); });
    // Only the lower button is tried, and any warning must name "the lower window".
    QTest::mouseClick(child<QPushButton>(*dialog, "lowerColorButton"), Qt::LeftButton);
    QCOMPARE(MessageBox::shown().size(), warned ? 1 : 0);
    if (warned)
        QVERIFY(MessageBox::shown()[0].text.contains(QStringLiteral("the lower window")));
    // The choice stands either way.
    QTest::mouseClick(child<QPushButton>(*dialog, "saveButton"), Qt::LeftButton);
    // The stored text equals ColorValue's own text form of the chosen colour, so the test needs no
    // hard-coded encodings.
    QCOMPARE(fixture.folder.settings().text(Setting::Color2), ColorValue::fromColor(chosen).toText());
}

void SettingsDialogTest::tabReachesAndNamesEveryControl()
{
    Fixture fixture;
    const auto dialog = fixture.open();
    // walkWithTab gathers the controls Tab reaches in the dialog, and checkReachedAndNamed
    // compares them with these eight object names. An empty result means the check passed;
    // otherwise the result describes the problem and is printed.
    const QString problem = test::checkReachedAndNamed(test::walkWithTab(*dialog),
        {"historyCheck", "historyButton", "clearHistoryButton", "fontColorCheck", "upperColorButton",
            "lowerColorButton", "saveButton", "exitButton"});
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

// QTEST_MAIN builds the application object and runs the private slots in declaration order.
QTEST_MAIN(SettingsDialogTest)
#include "SettingsDialog_test.moc"
