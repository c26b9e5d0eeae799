/*
 * Drives the sample windows (Samples, Create sample, Sample Editing and Save sample as) through a
 * SampleFixture, and checks what the user is told and what reaches the disk. openWindow builds any
 * of the four from the fixture's store, settings, library and upper pane, so data-driven tests
 * share one setup. typeName and click act on controls found by object name. shownTexts and
 * allFiles gather the messages recorded and every file below a folder, for before-and-after
 * comparisons. init puts MessageBox into test mode and empties its record before each test, so
 * each test counts only the messages it caused.
 */
#include "app/mainwindow/TextPane.h"
#include "desktop/shell/MessageBox.h"
#include "samples/CreateSampleDialog.h"
#include "samples/EditSampleDialog.h"
#include "samples/SampleEditor.h"
#include "samples/SamplesDialog.h"
#include "samples/SaveSampleDialog.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/SampleFixture.h"
#include "tests/support/SmallDisk.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QtTest>

#include <memory>

using namespace quendry;
using quendry::test::child;
using quendry::test::ModalDriver;
using quendry::test::SampleFixture;

// Registers the pane and button enums so they can be columns in the data-driven tests below.
Q_DECLARE_METATYPE(quendry::Pane)
Q_DECLARE_METATYPE(quendry::MessageBox::Button)

namespace {

// One value per window that openWindow can build; used as a data column so one test body covers
// several windows.
enum class Window { Samples, CreateSample, SampleEditing, SaveSampleAs };

// Builds the window without a parent. Sample Editing is opened on the sample named memo, and Save
// sample as on the upper pane's document, so a test sets those up before calling this. The dialog
// is not shown here; callers show it when they need it.
std::unique_ptr<QDialog> openWindow(Window window, SampleFixture& fixture)
{
    switch (window) {
    case Window::Samples: return std::make_unique<SamplesDialog>(fixture.library());
    case Window::CreateSample: return std::make_unique<CreateSampleDialog>(fixture.store(), fixture.settings());
    case Window::SampleEditing:
        return std::make_unique<EditSampleDialog>(fixture.store(), fixture.settings(), QStringLiteral("memo"));
    case Window::SaveSampleAs:
        return std::make_unique<SaveSampleDialog>(
            fixture.store(), fixture.settings(), *fixture.window().pane(Pane::Upper).document());
    }
    // Reached only for a value outside the enum, since every case above returns.
    return nullptr;
}

// keyClicks adds to whatever the field already holds, so a test that types a second name clears
// the field first, as saveAsNeverReplaces does.
void typeName(QDialog& dialog, const QString& name)
{
    QTest::keyClicks(child<QLineEdit>(dialog, "nameEdit"), name);
}

void click(QDialog& dialog, const char* button)
{
    QTest::mouseClick(child<QPushButton>(dialog, button), Qt::LeftButton);
}

// Only the texts of the recorded messages, in the order they were recorded, so a whole list can be
// compared in one QCOMPARE.
QStringList shownTexts()
{
    QStringList texts;
    for (const MessageBox::Shown& shown : MessageBox::shown())
        texts.append(shown.text);
    return texts;
}

// Every file in the program folder and below it, so a test sees anything written anywhere.
QStringList allFiles(const QString& folder)
{
    QStringList files;
    QDir dir(folder);
    // Hidden entries are included so that no write escapes notice, and NoDotAndDotDot keeps the
    // recursion out of . and ... Entries inside a subfolder come back prefixed with its name, for
    // example samples/memo.tqd.
    for (const QFileInfo& entry : dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
        files.append(entry.fileName());
        if (entry.isDir()) {
            for (const QString& inner : allFiles(entry.filePath()))
                files.append(entry.fileName() + QLatin1Char('/') + inner);
        }
    }
    return files;
}

} // namespace

// Registers Window and Setting as data column types.
Q_DECLARE_METATYPE(Window)
Q_DECLARE_METATYPE(quendry::Setting)

class SampleEditingDialogsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { test::prepareGuiTests(); }
    void init()
    {
        MessageBox::setTestMode(true);
        MessageBox::clearShown();
    }
    void captions_data();
    void captions();
    void createWithBlankNameDoesNothing();
    void createOverAnExistingName_data();
    void createOverAnExistingName();
    void unsafeNameIsRefused_data();
    void unsafeNameIsRefused();
    void createThatCannotWriteKeepsTheText();
    void editingASampleReadInPartSaysSo();
    void saveAsStoresTheChosenPane_data();
    void saveAsStoresTheChosenPane();
    void saveAsNeverReplaces();
    void saveAsThatCannotWriteSaysSo();
    void fullDiskSavesNoSample_data();
    void fullDiskSavesNoSample();
    void saveAsOpensFromEitherToolbar_data();
    void saveAsOpensFromEitherToolbar();
    void editorContextMenu_data();
    void editorContextMenu();
    void placementComesBack_data();
    void placementComesBack();
    void tooSmallSizeOpensReadable_data();
    void tooSmallSizeOpensReadable();
};

// Saving would replace the file with the part that could be read, so the user is told first.
void SampleEditingDialogsTest::editingASampleReadInPartSaysSo()
{
    SampleFixture fixture;
    // Three hundred opening braces that never close follow the word kept. The load still yields
    // the text kept deep, and it shows a single warning that names the file's full path.
    fixture.writeSampleFile(QStringLiteral("memo.tqd"), "{\\rtf1 kept" + QByteArray(300, '{') + " deep");
    EditSampleDialog dialog(fixture.store(), fixture.settings(), QStringLiteral("memo"));
    // An empty optional means the load counts as done, even though only part of the file was read.
    QCOMPARE(dialog.load(), std::nullopt);
    QCOMPARE(dialog.editor().toPlainText(), QStringLiteral("kept deep"));
    QCOMPARE(MessageBox::shown().size(), 1);
    QCOMPARE(MessageBox::shown().first().kind, MessageBox::Kind::Warning);
    QVERIFY(MessageBox::shown().first().text.contains(fixture.samplePath(QStringLiteral("memo.tqd"))));
}

void SampleEditingDialogsTest::captions_data()
{
    QTest::addColumn<Window>("window");
    QTest::addColumn<QString>("caption");
    QTest::newRow("Samples") << Window::Samples << QStringLiteral("Samples");
    QTest::newRow("Create sample") << Window::CreateSample << QStringLiteral("Create sample");
    QTest::newRow("Sample Editing") << Window::SampleEditing << QStringLiteral("Sample Editing");
    // The expected caption for Save sample as ends with a space, and the comparison is exact.
    QTest::newRow("Save sample as") << Window::SaveSampleAs << QStringLiteral("Save sample as ");
}

void SampleEditingDialogsTest::captions()
{
    QFETCH(Window, window);
    QFETCH(QString, caption);
    SampleFixture fixture;
    const auto dialog = openWindow(window, fixture);
    QCOMPARE(dialog->windowTitle(), caption);
}

void SampleEditingDialogsTest::createWithBlankNameDoesNothing()
{
    SampleFixture fixture;
    CreateSampleDialog dialog(fixture.store(), fixture.settings());
    dialog.show();
    // The name is spaces and a tab only. Pressing Save then writes no sample, shows no message and
    // leaves the window open.
    typeName(dialog, QStringLiteral("  \t "));
    dialog.editor().setPlainText(QStringLiteral("text"));
    click(dialog, "saveButton");
    QVERIFY(dialog.isVisible());
    QVERIFY(MessageBox::shown().isEmpty());
    QVERIFY(fixture.store().list().names.isEmpty());
}

void SampleEditingDialogsTest::createOverAnExistingName_data()
{
    QTest::addColumn<MessageBox::Button>("answer");
    QTest::newRow("no keeps the window") << MessageBox::Button::No;
    QTest::newRow("yes replaces") << MessageBox::Button::Yes;
}

void SampleEditingDialogsTest::createOverAnExistingName()
{
    QFETCH(MessageBox::Button, answer);
    // Yes replaces the old sample and closes the window. No keeps both the window and the old
    // file.
    const bool replace = answer == MessageBox::Button::Yes;
    SampleFixture fixture;
    fixture.writeSampleFile(QStringLiteral("memo.tqd"), "the old sample");
    CreateSampleDialog dialog(fixture.store(), fixture.settings());
    dialog.show();
    // The trailing space does not stop the name from matching the existing memo. After replacing,
    // savedName is the trimmed memo.
    typeName(dialog, QStringLiteral("memo "));
    dialog.editor().setPlainText(QStringLiteral("the new sample"));

    // In test mode the question is answered with this button instead of waiting for the user.
    MessageBox::setNextAnswer(answer);
    click(dialog, "saveButton");

    QCOMPARE(MessageBox::shown().first().kind, MessageBox::Kind::Question);
    QCOMPARE(MessageBox::shown().first().title, QStringLiteral("Question"));
    QCOMPARE(MessageBox::shown().first().text, QStringLiteral("Sample with that name already exists. Replace?"));
    QCOMPARE(dialog.isVisible(), !replace);
    QCOMPARE(dialog.editor().toPlainText(), QStringLiteral("the new sample"));
    // Whatever the answer, the name field and the editor keep what the user typed.
    QCOMPARE(child<QLineEdit>(dialog, "nameEdit")->text(), QStringLiteral("memo "));
    QCOMPARE(fixture.sampleText(QStringLiteral("memo")),
        replace ? QStringLiteral("the new sample") : QStringLiteral("the old sample"));
    // Only the question is shown after No. After Yes a second message confirms the save.
    QCOMPARE(MessageBox::shown().size(), replace ? 2 : 1);
    if (replace) {
        QCOMPARE(MessageBox::shown().last().text, QStringLiteral("Saved successfully."));
        QCOMPARE(dialog.savedName(), QStringLiteral("memo"));
    }
}

void SampleEditingDialogsTest::unsafeNameIsRefused_data()
{
    QTest::addColumn<Window>("window");
    QTest::addColumn<QString>("name");
    // Names that would leave the sample folder or name a device: a parent folder, a subfolder, the
    // device name CON, a backslash path and a name made only of dots.
    QTest::newRow("create: parent folder") << Window::CreateSample << QStringLiteral("../notes");
    QTest::newRow("create: subfolder") << Window::CreateSample << QStringLiteral("a/b");
    QTest::newRow("create: device") << Window::CreateSample << QStringLiteral("CON");
    QTest::newRow("save as: parent folder") << Window::SaveSampleAs << QStringLiteral("../notes");
    QTest::newRow("save as: backslash") << Window::SaveSampleAs << QStringLiteral("..\\notes");
    QTest::newRow("save as: only dots") << Window::SaveSampleAs << QStringLiteral("..");
}

void SampleEditingDialogsTest::unsafeNameIsRefused()
{
    QFETCH(Window, window);
    QFETCH(QString, name);
    SampleFixture fixture;
    fixture.setPaneText(Pane::Upper, QStringLiteral("pane text"));
    // A snapshot of every file under the program folder, taken before the window opens, so any
    // write the refusal lets through shows up as a difference.
    const QStringList before = allFiles(fixture.folder().folder().path());
    const auto dialog = openWindow(window, fixture);
    dialog->show();
    if (auto* create = qobject_cast<CreateSampleDialog*>(dialog.get()))
        create->editor().setPlainText(QStringLiteral("typed text"));
    typeName(*dialog, name);
    click(*dialog, window == Window::SaveSampleAs ? "okButton" : "saveButton");

    QCOMPARE(MessageBox::shown().size(), 1);
    QCOMPARE(MessageBox::shown().first().kind, MessageBox::Kind::Warning);
    // The warning quotes the refused name exactly as typed.
    QVERIFY2(MessageBox::shown().first().text.contains(QLatin1Char('"') + name + QLatin1Char('"')),
        qPrintable(MessageBox::shown().first().text));
    QVERIFY(dialog->isVisible());
    QCOMPARE(child<QLineEdit>(*dialog, "nameEdit")->text(), name);
    if (auto* create = qobject_cast<CreateSampleDialog*>(dialog.get()))
        QCOMPARE(create->editor().toPlainText(), QStringLiteral("typed text"));
    // Nothing written anywhere: the sample folder holds nothing and nothing new is beside it.
    QStringList after = allFiles(fixture.folder().folder().path());
    // Only the sample folder's own entry is dropped. A file inside it would still appear as
    // folderName/file and fail the comparison.
    after.removeAll(SampleStore::folderName());
    QCOMPARE(after, before);
}

void SampleEditingDialogsTest::createThatCannotWriteKeepsTheText()
{
    SampleFixture fixture;
    // A folder where the sample's file would go makes the write fail.
    QDir().mkpath(fixture.store().filePath(QStringLiteral("memo")));
    CreateSampleDialog dialog(fixture.store(), fixture.settings());
    dialog.show();
    typeName(dialog, QStringLiteral("memo"));
    dialog.editor().setPlainText(QStringLiteral("hours of typing"));
    click(dialog, "saveButton");

    // Exactly one error message, naming the file. The window stays open and the typed text is
    // kept, so nothing is lost.
    QCOMPARE(MessageBox::shown().size(), 1);
    QCOMPARE(MessageBox::shown().first().kind, MessageBox::Kind::Error);
    QVERIFY(MessageBox::shown().first().text.contains(QStringLiteral("memo.tqd")));
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.editor().toPlainText(), QStringLiteral("hours of typing"));
}

void SampleEditingDialogsTest::saveAsStoresTheChosenPane_data()
{
    QTest::addColumn<Pane>("pane");
    QTest::newRow("upper") << Pane::Upper;
    QTest::newRow("lower") << Pane::Lower;
}

void SampleEditingDialogsTest::saveAsStoresTheChosenPane()
{
    QFETCH(Pane, pane);
    SampleFixture fixture;
    fixture.setPaneText(Pane::Upper, QStringLiteral("upper text"));
    fixture.setPaneText(Pane::Lower, QStringLiteral("lower text"));
    // The upper pane already remembers a sample name, so the test can show that Save sample as
    // changes neither pane's remembered name.
    fixture.library().remembered().remember(Pane::Upper, QStringLiteral("earlier"));
    SaveSampleDialog dialog(fixture.store(), fixture.settings(), *fixture.window().pane(pane).document());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    // The name field has the focus when the window opens, and it starts empty.
    QCOMPARE(QApplication::focusWidget(), child<QLineEdit>(dialog, "nameEdit"));
    QVERIFY(child<QLineEdit>(dialog, "nameEdit")->text().isEmpty());
    // The spaces around the name are trimmed, so the sample is stored as kept.
    typeName(dialog, QStringLiteral(" kept "));
    click(dialog, "okButton");

    QCOMPARE(shownTexts(), QStringList{QStringLiteral("Sample saved successfully.")});
    QVERIFY(!dialog.isVisible());
    // The stored sample holds the text of the pane whose document the window was given.
    QCOMPARE(fixture.sampleText(QStringLiteral("kept")), fixture.paneText(pane));
    QCOMPARE(fixture.library().remembered().name(Pane::Upper), QStringLiteral("earlier"));
    QCOMPARE(fixture.library().remembered().name(Pane::Lower), QString());
}

void SampleEditingDialogsTest::saveAsNeverReplaces()
{
    SampleFixture fixture;
    fixture.writeSampleFile(QStringLiteral("memo.tqd"), "the old sample");
    fixture.setPaneText(Pane::Lower, QStringLiteral("pane text"));
    SaveSampleDialog dialog(fixture.store(), fixture.settings(), *fixture.window().pane(Pane::Lower).document());
    dialog.show();
    typeName(dialog, QStringLiteral("memo"));
    click(dialog, "okButton");

    // Unlike Create sample, no question is asked: the clash is only reported, the window stays
    // open and the old file's bytes are unchanged.
    QCOMPARE(shownTexts(), QStringList{QStringLiteral("Sample with that name already exists.")});
    QVERIFY(dialog.isVisible());
    QCOMPARE(fixture.sampleFile(QStringLiteral("memo.tqd")), QByteArray("the old sample"));

    // Another name then goes through.
    child<QLineEdit>(dialog, "nameEdit")->clear();
    typeName(dialog, QStringLiteral("memo 2"));
    click(dialog, "okButton");
    QVERIFY(!dialog.isVisible());
    QCOMPARE(fixture.sampleText(QStringLiteral("memo 2")), QStringLiteral("pane text"));
}

void SampleEditingDialogsTest::saveAsThatCannotWriteSaysSo()
{
    SampleFixture fixture;
    fixture.setPaneText(Pane::Upper, QStringLiteral("pane text"));
    // A folder where the file would go: not a sample, so no clash, but the write fails.
    QDir().mkpath(fixture.store().filePath(QStringLiteral("memo")));
    SaveSampleDialog dialog(fixture.store(), fixture.settings(), *fixture.window().pane(Pane::Upper).document());
    dialog.show();
    typeName(dialog, QStringLiteral("memo"));
    click(dialog, "okButton");

    QCOMPARE(MessageBox::shown().size(), 1);
    QVERIFY(MessageBox::shown().first().text.startsWith(QStringLiteral("Sample cannot be saved.")));
    QVERIFY(!shownTexts().contains(QStringLiteral("Sample saved successfully.")));
    // After the failure the window closes, the single message starts with the failure text and the
    // pane keeps its text.
    QVERIFY(!dialog.isVisible());
    QCOMPARE(fixture.paneText(Pane::Upper), QStringLiteral("pane text"));
}

void SampleEditingDialogsTest::fullDiskSavesNoSample_data()
{
    QTest::addColumn<Window>("window");
    QTest::addColumn<QString>("firstMessage");
    QTest::newRow("Create sample") << Window::CreateSample << QString();
    QTest::newRow("Sample Editing") << Window::SampleEditing << QString();
    // Only Save sample as has its message checked for this opening. The other two rows check only
    // the system's reason.
    QTest::newRow("Save sample as") << Window::SaveSampleAs << QStringLiteral("Sample cannot be saved.");
}

void SampleEditingDialogsTest::fullDiskSavesNoSample()
{
    QFETCH(Window, window);
    QFETCH(QString, firstMessage);
    test::SmallDisk disk;
    QUENDRY_REQUIRE_SMALL_DISK(disk);
    SampleFixture fixture;
    // The sample folder is on the small disk, with one sample in it.
    QVERIFY(QFile::link(disk.path(), fixture.store().folderPath()));
    const QByteArray memo = "{\\rtf1 the memo as it was}";
    fixture.writeSampleFile(QStringLiteral("memo.tqd"), memo);
    fixture.setPaneText(Pane::Upper, QStringLiteral("pane text"));
    const auto dialog = openWindow(window, fixture);
    dialog->show();
    // The disk is filled only after memo.tqd is written and the window is open, so it is the save
    // that runs out of space.
    disk.fill();

    if (window == Window::SampleEditing) {
        // The Window value fixes the dialog's type, which is why the casts here are static.
        static_cast<EditSampleDialog&>(*dialog).editor().setPlainText(QStringLiteral("an edit"));
        click(*dialog, "saveButton");
    } else {
        typeName(*dialog, QStringLiteral("new"));
        if (window == Window::CreateSample) {
            static_cast<CreateSampleDialog&>(*dialog).editor().setPlainText(QStringLiteral("typed"));
            click(*dialog, "saveButton");
        } else {
            click(*dialog, "okButton");
        }
    }

    // Told, with the system's reason, and never that it was saved.
    QCOMPARE(MessageBox::shown().size(), 1);
    const QString text = MessageBox::shown().first().text;
    QVERIFY2(text.contains(QStringLiteral("No space left on device")), qPrintable(text));
    if (!firstMessage.isEmpty())
        QVERIFY(text.startsWith(firstMessage));
    QVERIFY(!shownTexts().contains(QStringLiteral("Saved successfully.")));
    QVERIFY(!shownTexts().contains(QStringLiteral("Sample saved successfully.")));
    // On the disk: the old sample as it was, no new one and nothing half-written.
    QCOMPARE(fixture.sampleFile(QStringLiteral("memo.tqd")), memo);
    // The small disk must list memo.tqd alone: no new sample and no partial file left beside it.
    QCOMPARE(disk.entries(), QStringList{QStringLiteral("memo.tqd")});
}

void SampleEditingDialogsTest::saveAsOpensFromEitherToolbar_data()
{
    QTest::addColumn<Pane>("pane");
    QTest::addColumn<QString>("toolbar");
    QTest::newRow("upper") << Pane::Upper << QStringLiteral("upperToolbar");
    QTest::newRow("lower") << Pane::Lower << QStringLiteral("lowerToolbar");
}

void SampleEditingDialogsTest::saveAsOpensFromEitherToolbar()
{
    QFETCH(Pane, pane);
    QFETCH(QString, toolbar);
    SampleFixture fixture;
    fixture.setPaneText(Pane::Upper, QStringLiteral("upper text"));
    fixture.setPaneText(Pane::Lower, QStringLiteral("lower text"));
    fixture.window().show();
    // The toolbar is looked up by object name, and the save action is found inside it, so each row
    // exercises its own pane's button.
    QWidget* bar = child<QWidget>(fixture.window(), toolbar.toLatin1().constData());
    QAction* saveSample = child<QAction>(*bar, "saveSampleAction");
    QVERIFY(saveSample->isEnabled());

    // Set up before the action is triggered. It names the sample and presses OK in the
    // saveSampleDialog that opens.
    ModalDriver driver(QStringLiteral("saveSampleDialog"), [](QWidget* window) {
        typeName(*qobject_cast<QDialog*>(window), QStringLiteral("from the pane"));
        click(*qobject_cast<QDialog*>(window), "okButton");
    });
    saveSample->trigger();
    QVERIFY(driver.ran());
    // The saved sample holds the text of the toolbar's own pane, not the other pane's text.
    QCOMPARE(fixture.sampleText(QStringLiteral("from the pane")), fixture.paneText(pane));
}

void SampleEditingDialogsTest::editorContextMenu_data()
{
    QTest::addColumn<Window>("window");
    QTest::newRow("Create sample") << Window::CreateSample;
    QTest::newRow("Sample Editing") << Window::SampleEditing;
}

void SampleEditingDialogsTest::editorContextMenu()
{
    QFETCH(Window, window);
    SampleFixture fixture;
    const auto dialog = openWindow(window, fixture);
    auto* editor = child<SampleEditor>(*dialog, "sampleEditor");
    // The menu returned by createContextMenu is owned here and deleted at the end of the test.
    std::unique_ptr<QMenu> menu(editor->createContextMenu());
    QStringList captions;
    for (QAction* action : menu->actions())
        captions.append(action->isSeparator() ? QStringLiteral("-") : action->text());
    const QStringList expected{QStringLiteral("Отменить"), QStringLiteral("-"), QStringLiteral("Вырезать"),
        QStringLiteral("Копировать"), QStringLiteral("Вставить"), QStringLiteral("Удалить"), QStringLiteral("-"),
        QStringLiteral("Выделить всё")};
    QCOMPARE(captions, expected);

    // "Удалить" takes the selection away without touching the clipboard.
    QApplication::clipboard()->setText(QStringLiteral("on the clipboard"));
    editor->setPlainText(QStringLiteral("keep this drop this"));
    QTextCursor cursor = editor->textCursor();
    // In keep this drop this, position 10 falls just after keep this and its space. The selection
    // then runs from there to the end, so it covers drop this.
    cursor.setPosition(10);
    cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    editor->setTextCursor(cursor);
    // Index 5 is Удалить: Отменить, a separator, Вырезать, Копировать and Вставить come first.
    menu->actions().at(5)->trigger();
    QCOMPARE(editor->toPlainText(), QStringLiteral("keep this "));
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("on the clipboard"));
}

void SampleEditingDialogsTest::placementComesBack_data()
{
    QTest::addColumn<Window>("window");
    QTest::addColumn<QPoint>("designPosition");
    QTest::addColumn<QSize>("defaultSize");
    QTest::addColumn<Setting>("width");
    QTest::addColumn<Setting>("height");
    QTest::addColumn<Setting>("left");
    QTest::addColumn<Setting>("top");
    // The position and default size each window opens with when nothing is stored. For example,
    // Samples opens at 343,299 with 490 by 200.
    QTest::newRow("Samples") << Window::Samples << QPoint(343, 299) << QSize(490, 200) << Setting::SamplesWidth
                             << Setting::SamplesHeight << Setting::SamplesLeft << Setting::SamplesTop;
    QTest::newRow("Create sample") << Window::CreateSample << QPoint(325, 244) << QSize(490, 200)
                                   << Setting::CreateSampleWidth << Setting::CreateSampleHeight
                                   << Setting::CreateSampleLeft << Setting::CreateSampleTop;
    QTest::newRow("Sample Editing") << Window::SampleEditing << QPoint(335, 275) << QSize(200, 300)
                                    << Setting::EditSampleWidth << Setting::EditSampleHeight << Setting::EditSampleLeft
                                    << Setting::EditSampleTop;
    // Save sample as sizes itself and keeps its position only.
    QTest::newRow("Save sample as") << Window::SaveSampleAs << QPoint(360, 320) << QSize() << Setting::SaveSampleLeft
                                    << Setting::SaveSampleTop << Setting::SaveSampleLeft << Setting::SaveSampleTop;
}

void SampleEditingDialogsTest::placementComesBack()
{
    QFETCH(Window, window);
    QFETCH(QPoint, designPosition);
    QFETCH(QSize, defaultSize);
    QFETCH(Setting, width);
    QFETCH(Setting, height);
    QFETCH(Setting, left);
    QFETCH(Setting, top);
    // A window keeps its size only when its row gives a valid default size.
    const bool keepsSize = defaultSize.isValid();
    SampleFixture fixture;
    fixture.writeSampleFile(QStringLiteral("memo.tqd"), "text");

    {
        // Scoped, so the first dialog is destroyed after reject, before the stored placement is
        // read and a new window is opened.
        const auto dialog = openWindow(window, fixture);
        dialog->show();
        QCOMPARE(dialog->pos(), designPosition);
        if (keepsSize) {
            // A default too narrow for the window's title opens wider (below); the defaults are
            // written as they are.
            QVERIFY(dialog->width() >= defaultSize.width());
            QCOMPARE(dialog->height(), defaultSize.height());
            // Opening writes the default size to the settings, for example 490 and 200 for
            // Samples.
            QCOMPARE(fixture.settings().text(width), QString::number(defaultSize.width()));
            QCOMPARE(fixture.settings().text(height), QString::number(defaultSize.height()));
            // Grown by 200 by 30, so Samples should come back at 690 by 230.
            dialog->resize(defaultSize + QSize(200, 30));
        }
        dialog->move(50, 60);
        dialog->reject();
    }
    // Closing the window stored the moved position as text.
    QCOMPARE(fixture.settings().text(left), QStringLiteral("50"));
    QCOMPARE(fixture.settings().text(top), QStringLiteral("60"));

    const auto again = openWindow(window, fixture);
    again->show();
    QCOMPARE(again->pos(), QPoint(50, 60));
    if (keepsSize)
        QCOMPARE(again->size(), defaultSize + QSize(200, 30));
}

void SampleEditingDialogsTest::tooSmallSizeOpensReadable_data()
{
    QTest::addColumn<Window>("window");
    QTest::addColumn<Setting>("width");
    QTest::addColumn<Setting>("height");
    QTest::addColumn<QString>("stored");
    // Width and height both get the same text. A value of 10 is far below what any control needs,
    // and the empty text in the last row means nothing is stored, so the window opens at its
    // default size.
    QTest::newRow("Samples, stored tiny") << Window::Samples << Setting::SamplesWidth << Setting::SamplesHeight << "10";
    QTest::newRow("Create sample, stored tiny")
        << Window::CreateSample << Setting::CreateSampleWidth << Setting::CreateSampleHeight << "10";
    QTest::newRow("Sample Editing, stored tiny")
        << Window::SampleEditing << Setting::EditSampleWidth << Setting::EditSampleHeight << "10";
    QTest::newRow("Sample Editing, default")
        << Window::SampleEditing << Setting::EditSampleWidth << Setting::EditSampleHeight << "";
}

void SampleEditingDialogsTest::tooSmallSizeOpensReadable()
{
    QFETCH(Window, window);
    QFETCH(Setting, width);
    QFETCH(Setting, height);
    QFETCH(QString, stored);
    SampleFixture fixture;
    fixture.writeSampleFile(QStringLiteral("memo.tqd"), "text");
    fixture.settings().setText(width, stored);
    fixture.settings().setText(height, stored);

    const auto dialog = openWindow(window, fixture);
    dialog->show();
    // The controls fit, and the title with room for a title bar's icon and buttons beside it.
    QVERIFY(dialog->width() >= dialog->minimumSizeHint().width());
    QVERIFY(dialog->height() >= dialog->minimumSizeHint().height());
    // The title is measured in the dialog's own font made bold. A title 90 pixels wide then needs
    // a window at least 210 wide.
    QFont titleFont = dialog->font();
    titleFont.setBold(true);
    const int titleWidth = QFontMetrics(titleFont).horizontalAdvance(dialog->windowTitle());
    QVERIFY2(dialog->width() >= titleWidth + 120, qPrintable(QStringLiteral("%1 wide").arg(dialog->width())));
    // What was stored stays stored until the window closes.
    if (!stored.isEmpty())
        QCOMPARE(fixture.settings().text(width), stored);
}

QTEST_MAIN(SampleEditingDialogsTest)
#include "SampleEditingDialogs_test.moc"
