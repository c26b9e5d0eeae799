// The sample windows with the keyboard alone: Tab reaches every control and each has a name a
// screen reader can say; in the Samples window Enter edits the selected sample as a double-click
// does, and Ctrl+1 and Ctrl+2 put it into the upper and the lower pane.
#include "app/mainwindow/TextPane.h"
#include "desktop/shell/MessageBox.h"
#include "samples/CreateSampleDialog.h"
#include "samples/EditSampleDialog.h"
#include "samples/RenameSampleDialog.h"
#include "samples/SampleEditor.h"
#include "samples/SamplesDialog.h"
#include "samples/SaveSampleDialog.h"
#include "tests/support/FocusWalk.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/SampleFixture.h"

#include <QListWidget>
#include <QTextDocument>
#include <QTextEdit>
#include <QtTest>

#include <functional>
#include <memory>

using namespace quendry;
using quendry::test::child;
using quendry::test::ModalDriver;
using quendry::test::SampleFixture;

// Registers Pane so it can be a column in the data-driven tests below.
Q_DECLARE_METATYPE(quendry::Pane)

namespace {

// Two samples, first and second, plus distinct texts in both panes, so a test can tell which pane
// a key replaced and that the other pane kept its text.
struct Program : SampleFixture {
    Program()
    {
        writeSampleFile(QStringLiteral("first.tqd"), "The first sample's text.");
        writeSampleFile(QStringLiteral("second.tqd"), "The second sample's text.");
        setPaneText(Pane::Upper, QStringLiteral("upper"));
        setPaneText(Pane::Lower, QStringLiteral("lower"));
    }
};

// Makes row 1, the sample named second, the current row and gives the list the focus, as a
// keyboard user would have it.
void selectSecond(SamplesDialog& dialog)
{
    auto* list = child<QListWidget>(dialog, "sampleList");
    list->setCurrentRow(1);
    list->setFocus();
}

} // namespace

class SampleDialogsKeyboardTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { test::prepareGuiTests(); }
    void init() { MessageBox::clearShown(); }
    void tabReachesAndNamesEveryControl_data();
    void tabReachesAndNamesEveryControl();
    void enterEditsTheSelectedSample_data();
    void enterEditsTheSelectedSample();
    void keysPutTheSampleIntoAPane_data();
    void keysPutTheSampleIntoAPane();
};

using DialogMaker = std::function<std::unique_ptr<QDialog>(Program&)>;
// Lets a dialog factory be a data column. Each row builds its dialog from the Program of the test
// that runs it.
Q_DECLARE_METATYPE(DialogMaker)

void SampleDialogsKeyboardTest::tabReachesAndNamesEveryControl_data()
{
    QTest::addColumn<DialogMaker>("make");
    QTest::addColumn<QStringList>("expected");

    // Each expected list names every control the Tab walk must reach and find named.
    QTest::newRow("Samples") << DialogMaker([](Program& program) -> std::unique_ptr<QDialog> {
        return std::make_unique<SamplesDialog>(program.library(), &program.window());
    })
                             << QStringList{"addAction", "editAction", "deleteAction", "renameAction",
                                    "pasteUpperAction", "pasteLowerAction", "sampleList", "closeButton"};
    QTest::newRow("Create sample") << DialogMaker([](Program& program) -> std::unique_ptr<QDialog> {
        return std::make_unique<CreateSampleDialog>(program.store(), program.settings(), &program.window());
    }) << QStringList{"nameEdit", "sampleEditor", "saveButton", "exitButton"};
    QTest::newRow("Sample Editing") << DialogMaker([](Program& program) -> std::unique_ptr<QDialog> {
        auto dialog = std::make_unique<EditSampleDialog>(
            program.store(), program.settings(), QStringLiteral("first"), &program.window());
        // load returns an empty optional on success, so any value means the sample could not be
        // loaded, and the run stops.
        if (dialog->load())
            qFatal("the sample did not load");
        return dialog;
    }) << QStringList{"sampleEditor", "saveButton", "closeButton"};
    QTest::newRow("Save sample as") << DialogMaker([](Program& program) -> std::unique_ptr<QDialog> {
        return std::make_unique<SaveSampleDialog>(
            program.store(), program.settings(), *program.window().pane(Pane::Upper).document(), &program.window());
    }) << QStringList{"nameEdit", "okButton", "closeButton"};
    QTest::newRow("Rename") << DialogMaker([](Program& program) -> std::unique_ptr<QDialog> {
        return std::make_unique<RenameSampleDialog>(program.library(), QStringLiteral("first"), &program.window());
    }) << QStringList{"nameEdit", "okButton", "closeButton"};
}

void SampleDialogsKeyboardTest::tabReachesAndNamesEveryControl()
{
    QFETCH(DialogMaker, make);
    QFETCH(QStringList, expected);
    Program program;
    const std::unique_ptr<QDialog> dialog = make(program);
    // Presses Tab through the dialog and records each focus stop. checkReachedAndNamed then gives
    // a non-empty problem text for any expected name that is not matched.
    const QList<test::FocusStop> stops = test::walkWithTab(*dialog);
    const QString problem = test::checkReachedAndNamed(stops, expected);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    dialog->reject();
}

void SampleDialogsKeyboardTest::enterEditsTheSelectedSample_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    // Two keys: plain Return, and the keypad's Enter, which carries KeypadModifier.
    QTest::newRow("Return") << Qt::Key_Return << Qt::KeyboardModifiers();
    QTest::newRow("Enter on the keypad") << Qt::Key_Enter << Qt::KeyboardModifiers(Qt::KeypadModifier);
}

void SampleDialogsKeyboardTest::enterEditsTheSelectedSample()
{
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    Program program;
    SamplesDialog dialog(program.library(), &program.window());
    dialog.show();
    // Key events go to a shown window, so the test waits until the window is exposed.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    selectSecond(dialog);

    QString edited;
    // Set up before the key press. It reads the name of the editing window that opens, then
    // rejects that window.
    ModalDriver driver(QStringLiteral("editSampleDialog"), [&](QWidget* window) {
        auto* editing = qobject_cast<EditSampleDialog*>(window);
        edited = editing->sampleName();
        editing->reject();
    });
    QTest::keyClick(child<QListWidget>(dialog, "sampleList"), key, modifiers);
    QVERIFY(driver.ran());
    // Enter edited the selected sample, the one in row 1.
    QCOMPARE(edited, QStringLiteral("second"));
    // The Samples window stays open, as after "Edit".
    QVERIFY(dialog.isVisible());
    dialog.reject();
}

void SampleDialogsKeyboardTest::keysPutTheSampleIntoAPane_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Pane>("pane");
    // Ctrl+1 targets the upper pane and Ctrl+2 the lower pane.
    QTest::newRow("Ctrl+1: upper") << Qt::Key_1 << Pane::Upper;
    QTest::newRow("Ctrl+2: lower") << Qt::Key_2 << Pane::Lower;
}

void SampleDialogsKeyboardTest::keysPutTheSampleIntoAPane()
{
    QFETCH(Qt::Key, key);
    QFETCH(Pane, pane);
    Program program;
    SamplesDialog dialog(program.library(), &program.window());
    dialog.show();
    dialog.activateWindow();
    // Shortcuts need an active window, so the test waits for activation rather than only exposure.
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    selectSecond(dialog);

    QTest::keyClick(child<QListWidget>(dialog, "sampleList"), key, Qt::ControlModifier);
    QCOMPARE(program.paneText(pane), QStringLiteral("The second sample's text."));
    // The pane the key did not target must still hold the text Program set.
    const Pane other = pane == Pane::Upper ? Pane::Lower : Pane::Upper;
    QCOMPARE(program.paneText(other), other == Pane::Upper ? QStringLiteral("upper") : QStringLiteral("lower"));
    // The library remembers the sample's name for the pane it filled.
    QCOMPARE(program.library().rememberedSample(pane), QStringLiteral("second"));
    // Putting a sample into a pane also closes the Samples window.
    QVERIFY(!dialog.isVisible());
}

QTEST_MAIN(SampleDialogsKeyboardTest)
#include "SampleDialogsKeyboard_test.moc"
