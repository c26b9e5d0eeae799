/*
 * Tests run SampleStore against a fresh GuiTestFolder on disk, checking the sample folder
 * "Template" and the name.tqd files in it. Each test builds a Fixture, lays out files or special
 * entries by hand, then calls list, load, write, remove or exists and inspects both the returned
 * error and the bytes left on disk. Errors come back as optional strings, empty on success, so
 * most checks compare against std::nullopt. Several tests place links, a named pipe or a blocking
 * file where a sample or the folder should be. They then check that no operation reads, waits on
 * or overwrites anything the name leads to.
 */
#include "samples/SampleStore.h"
#include "tests/support/GuiTestFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextCursor>
#include <QTextDocument>
#include <QtTest>

#include <sys/stat.h>

using namespace quendry;
using quendry::test::GuiTestFolder;

namespace {

// Members initialise in declaration order, so folder must stay above store, which reads
// folder.folder() while being built.
struct Fixture {
    GuiTestFolder folder{GuiTestFolder::Dictionary::Missing};
    SampleStore store{folder.folder()};

    // Creates the sample folder with mkpath first so a test can lay out samples before the store
    // has made the folder itself.
    void place(const QString& fileName, const QByteArray& bytes = "text")
    {
        QDir(folder.folder().path()).mkpath(SampleStore::folderName());
        folder.writeFile(SampleStore::folderName() + QLatin1Char('/') + fileName, bytes);
    }
};

} // namespace

class SampleStoreTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { test::prepareGuiTests(); }
    void listingWithoutFolderCreatesIt();
    void listingShowsSampleFilesOnly();
    void listingNamesWhatIsNoOrdinaryFile();
    void plainTextFileIsASample();
    void savedSampleLoadsWithItsFormatting();
    void writingReplacesTheSample();
    void removingAMissingSampleIsNoError();
    void nameLeadingOutOfTheFolderIsRefused_data();
    void nameLeadingOutOfTheFolderIsRefused();
    void folderThatCannotBeCreatedStopsEveryOperation();
    void sampleFilesThatAreNoOrdinaryFiles_data();
    void sampleFilesThatAreNoOrdinaryFiles();
};

namespace {
// Kinds of entry placed where the sample "x" should be a plain file: links leading out of or
// inside the folder, a named pipe, and a link to a device.
enum class SampleKind { LinkOutOfTheFolder, LinkInsideTheFolder, Pipe, LinkToDevZero };
}
// Registering the enum lets it serve as a QTest data column.
Q_DECLARE_METATYPE(SampleKind)

void SampleStoreTest::sampleFilesThatAreNoOrdinaryFiles_data()
{
    QTest::addColumn<SampleKind>("kind");
    QTest::addColumn<bool>("read");
    QTest::addColumn<QString>("problem");
    QTest::newRow("a link out of the folder")
        << SampleKind::LinkOutOfTheFolder << false << QStringLiteral("outside the sample folder");
    QTest::newRow("a link to another sample") << SampleKind::LinkInsideTheFolder << true << QString();
    QTest::newRow("a pipe") << SampleKind::Pipe << false << QStringLiteral("not a regular file");
    QTest::newRow("a link to /dev/zero") << SampleKind::LinkToDevZero << false
                                         << QStringLiteral("outside the sample folder");
}

void SampleStoreTest::sampleFilesThatAreNoOrdinaryFiles()
{
    QFETCH(SampleKind, kind);
    QFETCH(bool, read);
    QFETCH(QString, problem);
    Fixture fixture;
    fixture.place(QStringLiteral("other.tqd"), "the other sample");
    // A file beside the sample folder whose bytes are checked at the end, to show that no load or
    // write reached it.
    const QString outside = fixture.folder.siblingPath(QStringLiteral("letter.txt"));
    QFile file(outside);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write("a private letter") > 0);
    file.close();
    const QString path = fixture.store.filePath(QStringLiteral("x"));
    switch (kind) {
    case SampleKind::LinkOutOfTheFolder: QVERIFY(QFile::link(outside, path)); break;
    // A relative link target resolves against the link's own folder, so this link points at the
    // sample other.tqd.
    case SampleKind::LinkInsideTheFolder: QVERIFY(QFile::link(QStringLiteral("other.tqd"), path)); break;
    case SampleKind::Pipe: QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0644), 0); break;
    case SampleKind::LinkToDevZero: QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path)); break;
    }

    QTextDocument document;
    const auto error = fixture.store.load(QStringLiteral("x"), document);
    // load returns an empty optional on success, so !error is true exactly when the row expects
    // the sample to be read.
    QCOMPARE(!error, read);
    if (read)
        QCOMPARE(document.toPlainText(), QStringLiteral("the other sample"));
    else
        QVERIFY2(error->contains(problem), qPrintable(*error));

    // Saving the sample (Edit, then Save) writes a file of its own; nothing the name led to changes.
    document.setPlainText(QStringLiteral("edited"));
    // Writing over a pipe must return an error; for every link, write must succeed and leave a
    // plain file where the link was, which then reads back the new text.
    if (kind == SampleKind::Pipe) {
        QVERIFY(fixture.store.write(QStringLiteral("x"), document));
    } else {
        QCOMPARE(fixture.store.write(QStringLiteral("x"), document), std::nullopt);
        QVERIFY(!QFileInfo(path).isSymLink());
        QCOMPARE(fixture.store.load(QStringLiteral("x"), document), std::nullopt);
        QCOMPARE(document.toPlainText(), QStringLiteral("edited"));
    }
    // Both link targets keep their original bytes after the write.
    QCOMPARE(fixture.folder.readFile(QStringLiteral("Template/other.tqd")), QByteArray("the other sample"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("a private letter"));
}

void SampleStoreTest::listingWithoutFolderCreatesIt()
{
    Fixture fixture;
    QVERIFY(!fixture.folder.exists(SampleStore::folderName()));
    const SampleStore::Listing listing = fixture.store.list();
    QCOMPARE(listing.error, std::nullopt);
    QVERIFY(listing.names.isEmpty());
    // list creates the missing folder as a side effect and still returns no error and no names.
    QVERIFY(QFileInfo(fixture.folder.filePath(SampleStore::folderName())).isDir());
    QCOMPARE(fixture.store.folderPath(), fixture.folder.filePath(QStringLiteral("Template")));
}

void SampleStoreTest::listingShowsSampleFilesOnly()
{
    Fixture fixture;
    fixture.place(QStringLiteral("memo 3.tqd"));
    fixture.place(QStringLiteral("Alpha.tqd"));
    fixture.place(QStringLiteral("NOTES.TQD"));
    fixture.place(QStringLiteral("readme.txt"));
    fixture.place(QStringLiteral(".hidden.tqd"));
    QDir(fixture.store.folderPath()).mkdir(QStringLiteral("folder.tqd"));

    // The order puts "memo 3" before "NOTES.TQD", so the sort is not by raw code points, where
    // upper case comes first. Only a lower-case ".tqd" is stripped. The hidden file, readme.txt
    // and the folder named folder.tqd are all left out.
    const QStringList expected{QStringLiteral("Alpha"), QStringLiteral("memo 3"), QStringLiteral("NOTES.TQD")};
    QCOMPARE(fixture.store.list().names, expected);
    // A name listed with its upper-case extension names no file of its own.
    QVERIFY(!fixture.store.exists(QStringLiteral("NOTES.TQD")));
    // Given "memo 3", exists finds the file memo 3.tqd.
    QVERIFY(fixture.store.exists(QStringLiteral("memo 3")));
}

void SampleStoreTest::listingNamesWhatIsNoOrdinaryFile()
{
    Fixture fixture;
    fixture.place(QStringLiteral("Alpha.tqd"));
    const QString pipe = fixture.store.filePath(QStringLiteral("pipe"));
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0644), 0);
    QVERIFY(QDir(fixture.store.folderPath()).mkdir(QStringLiteral("folder.tqd")));
    // filePath adds the extension, so this is the path of the folder named folder.tqd.
    const QString folder = fixture.store.filePath(QStringLiteral("folder"));

    // Opening the pipe would wait for a writer for ever: listing it only from its type returns.
    const SampleStore::Listing listing = fixture.store.list();

    QCOMPARE(listing.names, QStringList{QStringLiteral("Alpha")});
    QVERIFY(listing.error);
    // The error must name both entries by their native paths, while the ordinary sample is still
    // listed.
    for (const QString& left : {pipe, folder})
        QVERIFY2(listing.error->contains(QDir::toNativeSeparators(left) + QStringLiteral(" is not a regular file")),
            qPrintable(*listing.error));
}

void SampleStoreTest::plainTextFileIsASample()
{
    Fixture fixture;
    // The bytes are not valid UTF-8 and hold a CRLF; load must still give é and a single line
    // break.
    fixture.place(QStringLiteral("notes.tqd"), "First line\r\ncaf\xe9 au lait");
    QCOMPARE(fixture.store.list().names, QStringList{QStringLiteral("notes")});
    QTextDocument document;
    QCOMPARE(fixture.store.load(QStringLiteral("notes"), document), std::nullopt);
    QCOMPARE(document.toPlainText(), QStringLiteral("First line\ncafé au lait"));
}

void SampleStoreTest::savedSampleLoadsWithItsFormatting()
{
    Fixture fixture;
    QTextDocument written;
    QTextCursor cursor(&written);
    cursor.insertText(QStringLiteral("plain "));
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    bold.setForeground(QColor(200, 0, 0));
    cursor.insertText(QStringLiteral("bold red"), bold);
    cursor.insertBlock();
    cursor.insertText(QStringLiteral("second paragraph"));

    QCOMPARE(fixture.store.write(QStringLiteral("memo"), written), std::nullopt);
    // write stores the sample as RTF, which keeps the character formats.
    QVERIFY(fixture.folder.readFile(QStringLiteral("Template/memo.tqd")).startsWith("{\\rtf"));

    QTextDocument read;
    QCOMPARE(fixture.store.load(QStringLiteral("memo"), read), std::nullopt);
    QCOMPARE(read.toPlainText(), written.toPlainText());
    QTextCursor probe(&read);
    // "plain b" is 7 characters, so the cursor sits after the first bold "b", and charFormat
    // reports the format of the character before the cursor.
    probe.setPosition(QStringLiteral("plain b").size());
    QCOMPARE(probe.charFormat().fontWeight(), int(QFont::Bold));
    QCOMPARE(probe.charFormat().foreground().color(), QColor(200, 0, 0));
}

void SampleStoreTest::writingReplacesTheSample()
{
    Fixture fixture;
    fixture.place(QStringLiteral("memo.tqd"), "old text");
    QTextDocument document(QStringLiteral("new text"));
    QCOMPARE(fixture.store.write(QStringLiteral("memo"), document), std::nullopt);
    QTextDocument read;
    QCOMPARE(fixture.store.load(QStringLiteral("memo"), read), std::nullopt);
    QCOMPARE(read.toPlainText(), QStringLiteral("new text"));
    // Only the sample itself is in the folder: nothing half-written is left beside it.
    QCOMPARE(QDir(fixture.store.folderPath()).entryList(QDir::Files | QDir::Hidden),
        QStringList{QStringLiteral("memo.tqd")});
}

void SampleStoreTest::removingAMissingSampleIsNoError()
{
    Fixture fixture;
    fixture.place(QStringLiteral("memo.tqd"));
    // remove succeeds on an existing sample and again, with no error, once the sample is gone.
    QCOMPARE(fixture.store.remove(QStringLiteral("memo")), std::nullopt);
    QVERIFY(!fixture.store.exists(QStringLiteral("memo")));
    QCOMPARE(fixture.store.remove(QStringLiteral("memo")), std::nullopt);
}

void SampleStoreTest::nameLeadingOutOfTheFolderIsRefused_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("slash") << QStringLiteral("../notes");
    QTest::newRow("backslash") << QStringLiteral("..\\notes");
}

void SampleStoreTest::nameLeadingOutOfTheFolderIsRefused()
{
    QFETCH(QString, name);
    Fixture fixture;
    // The file that "../notes" would replace: the user's own, beside the sample folder.
    fixture.folder.writeFile(QStringLiteral("notes.tqd"), "the user's own file");

    QTextDocument document(QStringLiteral("sample text"));
    // write must refuse the name with a message containing it, remove must refuse it as well, and
    // exists must report no such sample.
    const auto error = fixture.store.write(name, document);
    QVERIFY(error.has_value());
    QVERIFY2(error->contains(name), qPrintable(*error));
    QVERIFY(fixture.store.remove(name).has_value());
    QVERIFY(!fixture.store.exists(name));

    QCOMPARE(fixture.folder.readFile(QStringLiteral("notes.tqd")), QByteArray("the user's own file"));
    // Besides the user's file staying intact, nothing is created inside the sample folder.
    QVERIFY(QDir(fixture.store.folderPath()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}

void SampleStoreTest::folderThatCannotBeCreatedStopsEveryOperation()
{
    Fixture fixture;
    // A file where the folder should be.
    fixture.folder.writeFile(QStringLiteral("Template"), "not a folder");
    // Every operation must return exactly this text: "Cannot create " followed by the native path
    // of the sample folder.
    const QString message = QStringLiteral("Cannot create ") + QDir::toNativeSeparators(fixture.store.folderPath());

    QCOMPARE(fixture.store.ensureFolder(), message);
    QCOMPARE(fixture.store.list().error, message);
    QTextDocument document(QStringLiteral("text"));
    QCOMPARE(fixture.store.write(QStringLiteral("memo"), document), message);
    QCOMPARE(fixture.store.load(QStringLiteral("memo"), document), message);
    QCOMPARE(fixture.store.remove(QStringLiteral("memo")), message);
    // The blocking file keeps its bytes, so no operation removed or overwrote it.
    QCOMPARE(fixture.folder.readFile(QStringLiteral("Template")), QByteArray("not a folder"));
}

// QTEST_MAIN here, unlike the GUI-less main of the name tests, since these tests build
// QTextDocuments with fonts and colours.
QTEST_MAIN(SampleStoreTest)
#include "SampleStore_test.moc"
