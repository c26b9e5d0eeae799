// What the file choosers do around the desktop's own dialog: the extension of the chosen type for a
// name typed without one, the question before that name replaces a file, and the folder each kind
// of file starts in.
#include "desktop/settings/SettingsStore.h"
#include "desktop/shell/FileDialogs.h"
#include "desktop/shell/MessageBox.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace quendry;

// Runs each dialog test with the message box and the file dialog in test mode: answers are queued
// with setNextAnswer beforehand, and each box shown is recorded so it can be counted.
class FileDialogsTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before every test function, so no recorded box, queued test mode or settings store from
    // one test can carry into the next.
    void init()
    {
        MessageBox::setTestMode(true);
        MessageBox::clearShown();
        FileDialogs::setTestMode(true);
        FileDialogs::setStore(nullptr);
    }
    void extensionOfTheChosenType_data();
    void extensionOfTheChosenType();
    void addedExtensionAsksBeforeReplacing();
    void eachKindStartsWhereItWasLastChosen();
};

// Each row gives a name as typed, the filter line of the chosen type, and the name expected back:
// the extension is the first pattern in the parentheses, so "(*.html *.htm)" adds ".html".
void FileDialogsTest::extensionOfTheChosenType_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("saved");
    QTest::newRow("plain text") << "/d/bottom_pane"
                                << "Plain text, UTF-8 (*.txt)"
                                << "/d/bottom_pane.txt";
    QTest::newRow("rich text") << "/d/bottom_pane"
                               << "Rich text (*.rtf)"
                               << "/d/bottom_pane.rtf";
    QTest::newRow("first of two patterns") << "/d/report"
                                           << "Web page (*.html *.htm)"
                                           << "/d/report.html";
    // A name that already ends in an extension keeps it, even when the chosen type would have
    // added a different one.
    QTest::newRow("has one already") << "/d/notes.rtf"
                                     << "Plain text, UTF-8 (*.txt)"
                                     << "/d/notes.rtf";
    // Only a dot in the last part of the path counts as an extension, so "/d.old/ranking" still
    // gets ".csv".
    QTest::newRow("dot in the folder only") << "/d.old/ranking"
                                            << "CSV files (*.csv)"
                                            << "/d.old/ranking.csv";
    // The pattern "*" names no extension, so the name comes back as typed.
    QTest::newRow("all files") << "/d/ranking"
                               << "All files (*)"
                               << "/d/ranking";
}

void FileDialogsTest::extensionOfTheChosenType()
{
    QFETCH(QString, path);
    QFETCH(QString, type);
    QFETCH(QString, saved);
    QCOMPARE(FileDialogs::withExtension(path, type), saved);
}

// "kept" is typed while "kept.txt" already exists: only once the extension is added does the name
// point at an existing file, and that must still raise the question.
void FileDialogsTest::addedExtensionAsksBeforeReplacing()
{
    QTemporaryDir folder;
    QFile existing(folder.filePath(QStringLiteral("kept.txt")));
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.close();
    const QString typed = folder.filePath(QStringLiteral("kept"));

    MessageBox::setNextAnswer(MessageBox::Button::No);
    FileDialogs::setNextAnswer(typed);
    // Answering No cancels the whole save: the result is an empty string, and exactly one box of
    // kind Question was shown.
    QCOMPARE(FileDialogs::saveFileName(nullptr, QStringLiteral("Save as"), FileDialogs::saveTextFilter()), QString());
    QCOMPARE(MessageBox::shown().size(), 1);
    QCOMPARE(MessageBox::shown()[0].kind, MessageBox::Kind::Question);

    MessageBox::setNextAnswer(MessageBox::Button::Yes);
    FileDialogs::setNextAnswer(typed);
    // Answering Yes returns the typed name with the text filter's ".txt" added.
    QCOMPARE(FileDialogs::saveFileName(nullptr, QStringLiteral("Save as"), FileDialogs::saveTextFilter()),
        typed + QStringLiteral(".txt"));
    // A new name asks nothing.
    MessageBox::clearShown();
    // No file has this name even with ".txt" added, so the name comes back with no box shown;
    // clearShown above makes the emptiness check count only this call.
    FileDialogs::setNextAnswer(folder.filePath(QStringLiteral("new")));
    QCOMPARE(FileDialogs::saveFileName(nullptr, QStringLiteral("Save as"), FileDialogs::saveTextFilter()),
        folder.filePath(QStringLiteral("new.txt")));
    QVERIFY(MessageBox::shown().isEmpty());
}

void FileDialogsTest::eachKindStartsWhereItWasLastChosen()
{
    QTemporaryDir root;
    QVERIFY(QDir(root.path()).mkpath(QStringLiteral("texts")));
    QVERIFY(QDir(root.path()).mkpath(QStringLiteral("rankings")));
    const QString ini = root.filePath(QStringLiteral("settings.ini"));
    {
        const auto store = SettingsStore::openIniFile(ini);
        FileDialogs::setStore(store.get());
        // With nothing remembered in the store yet, every kind starts in the home folder.
        QCOMPARE(FileDialogs::startFolder(FileDialogs::Kind::Text), QDir::homePath());

        FileDialogs::setNextAnswer(root.filePath(QStringLiteral("texts/letter.txt")));
        FileDialogs::openFileName(nullptr, QStringLiteral("Open"), FileDialogs::openTextFilter());
        FileDialogs::setNextAnswer(root.filePath(QStringLiteral("rankings/emma")));
        FileDialogs::saveFileName(nullptr, QStringLiteral("Save the ranking"), QStringLiteral("CSV files (*.csv)"),
            FileDialogs::Kind::Ranking);
        // Cancelling keeps the folder.
        FileDialogs::openFileName(nullptr, QStringLiteral("Open"), FileDialogs::openTextFilter());

        // The third open had no queued answer and so was cancelled, which leaves the remembered
        // folder unchanged.
        QCOMPARE(FileDialogs::startFolder(FileDialogs::Kind::Text), root.filePath(QStringLiteral("texts")));
        QCOMPARE(FileDialogs::startFolder(FileDialogs::Kind::Ranking), root.filePath(QStringLiteral("rankings")));
        // Report was never chosen, so it falls back to the home folder.
        QCOMPARE(FileDialogs::startFolder(FileDialogs::Kind::Report), QDir::homePath());
        // The dialogs are detached before the store is destroyed at the end of the block, and sync
        // writes the values so a second store on the same ini file can read them.
        FileDialogs::setStore(nullptr);
        store->sync();
    }
    // The next run starts there too; a folder that is gone gives the home folder.
    QVERIFY(QDir(root.filePath(QStringLiteral("rankings"))).removeRecursively());
    // A fresh store on the same ini file stands for the next run of the program.
    const auto store = SettingsStore::openIniFile(ini);
    FileDialogs::setStore(store.get());
    QCOMPARE(FileDialogs::startFolder(FileDialogs::Kind::Text), root.filePath(QStringLiteral("texts")));
    QCOMPARE(FileDialogs::startFolder(FileDialogs::Kind::Ranking), QDir::homePath());
    FileDialogs::setStore(nullptr);
}

QTEST_MAIN(FileDialogsTest)
#include "FileDialogs_test.moc"
