/*
 * Checks that FileWriter replaces and appends at the given name without writing through a link or
 * opening a pipe, device or folder, keeps permissions, leaves no temporary file behind, and keeps
 * the old content when the disk is full. It also checks that FileReader reads only regular files
 * and only up to a byte limit. Folder builds each kind of existing entry in one temporary folder,
 * with a second folder as the place a link can lead to. Writers return an optional error text,
 * empty on success; readers return a status with the bytes.
 */
#include "desktop/storage/FileReader.h"
#include "desktop/storage/FileWriter.h"
#include "tests/support/SmallDisk.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

using quendry::FileReader;
using quendry::FileWriter;
using quendry::test::SmallDisk;

namespace {

// letter is the old content and newText the content being written; the CRLF endings are compared
// byte for byte.
const QByteArray letter = "Dear Anna,\r\nthe letter that must not be lost.\r\n";
const QByteArray newText = "{\\rtf1 the new text}";

// What a name in the test folder is before the write.
enum class Existing { Nothing, RegularFile, LinkOutOfFolder, DanglingLink, Fifo, Folder, LinkToDevZero };

// inside is the folder written to; outside holds the link targets, so it can be checked that a
// write left them alone. Both are removed when the Folder is destroyed.
struct Folder {
    QTemporaryDir inside;
    QTemporaryDir outside;

    QString path(const QString& name = QStringLiteral("Top.txt")) const { return inside.filePath(name); }
    QString target() const { return outside.filePath(QStringLiteral("system-file")); }

    void make(Existing existing) const
    {
        // mkfifo is a POSIX call and takes the path as encoded file-name bytes.
        const QByteArray name = QFile::encodeName(path());
        switch (existing) {
        case Existing::Nothing: break;
        case Existing::RegularFile: write(path(), letter); break;
        case Existing::LinkOutOfFolder:
            write(target(), letter);
            QVERIFY(QFile::link(target(), path()));
            break;
        // The link points at a name in outside that is never created.
        case Existing::DanglingLink: QVERIFY(QFile::link(outside.filePath(QStringLiteral("gone")), path())); break;
        case Existing::Fifo: QCOMPARE(::mkfifo(name.constData(), 0644), 0); break;
        case Existing::Folder: QVERIFY(QDir().mkdir(path())); break;
        case Existing::LinkToDevZero: QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path())); break;
        }
    }

    static void write(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), bytes.size());
    }
    static QByteArray bytesOf(const QString& path)
    {
        QFile file(path);
        // A name that cannot be read gives a marker that no test content equals, not even an empty
        // text.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
    }
    // The names in the folder: no temporary file may be left behind.
    QStringList entries() const
    {
        // Hidden and System make dot-files, pipes and broken links show up too, so a temporary
        // name of any kind would be listed.
        return QDir(inside.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }
};

bool isFifo(const QString& path)
{
    // lstat does not follow links, so only a pipe at the name itself counts, not a link to one.
    struct stat status { };
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISFIFO(status.st_mode);
}

} // namespace

// The metatypes let these types be used as QTest data columns.
Q_DECLARE_METATYPE(Existing)
Q_DECLARE_METATYPE(FileReader::Status)

class FileWriterTest : public QObject {
    Q_OBJECT

private slots:
    void replaceWritesNoLinkAndOpensNoDevice_data();
    void replaceWritesNoLinkAndOpensNoDevice();
    void replaceKeepsPermissions();
    void appendAddsAllOrNothing_data();
    void appendAddsAllOrNothing();
    void keepCopyReadsNothing();
    void fullDiskKeepsTheOldFile_data();
    void fullDiskKeepsTheOldFile();
    void readerOpensOnlyRegularFiles_data();
    void readerOpensOnlyRegularFiles();
    void readerStopsAtItsLimit();
    void sameContentReadsOnlyEqualSizes();
};

// Every kind of link, even one to /dev/zero, is replaced by a new regular file; a pipe or a folder
// at the name is refused.
void FileWriterTest::replaceWritesNoLinkAndOpensNoDevice_data()
{
    QTest::addColumn<Existing>("existing");
    QTest::addColumn<bool>("written");
    QTest::newRow("no file yet") << Existing::Nothing << true;
    QTest::newRow("a regular file") << Existing::RegularFile << true;
    QTest::newRow("a link out of the folder") << Existing::LinkOutOfFolder << true;
    QTest::newRow("a link to nowhere") << Existing::DanglingLink << true;
    QTest::newRow("a link to /dev/zero") << Existing::LinkToDevZero << true;
    QTest::newRow("a pipe") << Existing::Fifo << false;
    QTest::newRow("a folder") << Existing::Folder << false;
}

void FileWriterTest::replaceWritesNoLinkAndOpensNoDevice()
{
    QFETCH(Existing, existing);
    QFETCH(bool, written);
    Folder folder;
    folder.make(existing);

    const auto error = FileWriter::replace(folder.path(), newText);

    QCOMPARE(!error, written);
    // Success or refusal, exactly one name is left in the folder: nothing temporary remains, and a
    // refused pipe or folder is still there.
    QCOMPARE(folder.entries(), QStringList{QStringLiteral("Top.txt")});
    if (written) {
        // A link is replaced by a regular file in the folder; where it led is untouched.
        QVERIFY(!QFileInfo(folder.path()).isSymLink());
        QCOMPARE(Folder::bytesOf(folder.path()), newText);
        if (existing == Existing::LinkOutOfFolder)
            QCOMPARE(Folder::bytesOf(folder.target()), letter);
    } else {
        // On refusal the message says why, and the pipe is still a pipe.
        QVERIFY(error->contains(QStringLiteral("not a regular file")));
        QCOMPARE(isFifo(folder.path()), existing == Existing::Fifo);
    }
}

void FileWriterTest::replaceKeepsPermissions()
{
    Folder folder;
    folder.make(Existing::RegularFile);
    QVERIFY(QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner));
    QVERIFY(!FileWriter::replace(folder.path(), newText));
    // The 0x0FFF mask keeps only the user, group and other bits; the result, read and write for
    // the user alone, shows that the old file's mode carried over to the new one.
    QCOMPARE(QFile::permissions(folder.path()) & 0x0FFF, QFile::ReadUser | QFile::WriteUser);
}

void FileWriterTest::appendAddsAllOrNothing_data()
{
    QTest::addColumn<Existing>("existing");
    QTest::addColumn<QByteArray>("after"); // empty: refused
    QTest::newRow("no file yet") << Existing::Nothing << QByteArray("line\r\n");
    QTest::newRow("a regular file") << Existing::RegularFile << letter + "line\r\n";
    QTest::newRow("a link out of the folder") << Existing::LinkOutOfFolder << letter + "line\r\n";
    QTest::newRow("a pipe") << Existing::Fifo << QByteArray();
    // Unlike replace, append must build on what the name already holds, so a link to a device is
    // refused here.
    QTest::newRow("a link to /dev/zero") << Existing::LinkToDevZero << QByteArray();
}

void FileWriterTest::appendAddsAllOrNothing()
{
    QFETCH(Existing, existing);
    QFETCH(QByteArray, after);
    Folder folder;
    folder.make(existing);

    const auto error = FileWriter::append(folder.path(), "line\r\n");

    // An empty expected text in the row means the append was refused.
    QCOMPARE(!error, !after.isEmpty());
    if (!error) {
        QVERIFY(!QFileInfo(folder.path()).isSymLink());
        QCOMPARE(Folder::bytesOf(folder.path()), after);
    }
    // Even a successful append through a link leaves the file it led to holding only the letter.
    if (existing == Existing::LinkOutOfFolder)
        QCOMPARE(Folder::bytesOf(folder.target()), letter);
}

void FileWriterTest::keepCopyReadsNothing()
{
    // A link to /dev/zero is kept as the link it is, not as the endless bytes it leads to.
    Folder folder;
    folder.make(Existing::LinkToDevZero);
    const QString copy = folder.path(QStringLiteral("Top.txt.bak"));
    // keepCopy returns no error here: it copies the link as a link, with the same target, rather
    // than reading through it.
    QVERIFY(!FileWriter::keepCopy(folder.path(), copy, 1024));
    QCOMPARE(QFileInfo(copy).symLinkTarget(), QStringLiteral("/dev/zero"));
    // The copy's name is taken now, so a second keepCopy reports an error.
    QVERIFY(FileWriter::keepCopy(folder.path(), copy, 1024)); // the name is taken now
}

void FileWriterTest::fullDiskKeepsTheOldFile_data()
{
    QTest::addColumn<bool>("append");
    QTest::newRow("replace") << false;
    QTest::newRow("append") << true;
}

void FileWriterTest::fullDiskKeepsTheOldFile()
{
    QFETCH(bool, append);
    SmallDisk disk;
    QUENDRY_REQUIRE_SMALL_DISK(disk);
    const QString path = disk.filePath(QStringLiteral("Top.txt"));
    Folder::write(path, letter);
    // Fills the small disk so that no further block can be written.
    disk.fill();

    // A new file small enough for a buffered writer to keep in memory and report success; an
    // append larger than the room left in the file's last page, so part of it would fit.
    const QByteArray more = QByteArray(append ? 8192 : 100, 'x');
    // Both kinds of write must report the system's "No space left on device" text.
    const auto error = append ? FileWriter::append(path, more) : FileWriter::replace(path, more);

    QVERIFY(error);
    QVERIFY2(error->contains(QStringLiteral("No space left on device")), qPrintable(*error));
    // The old file is unchanged, and nothing temporary is left on the disk.
    QCOMPARE(Folder::bytesOf(path), letter);
    QCOMPARE(disk.entries(), QStringList{QStringLiteral("Top.txt")});

    // With room again, the same call succeeds: replace leaves only the new bytes, and append
    // leaves the letter followed by them.
    disk.unfill();
    QVERIFY(!(append ? FileWriter::append(path, more) : FileWriter::replace(path, more)));
    QCOMPARE(Folder::bytesOf(path), append ? letter + more : more);
}

// A link to a regular file is read through, a link to nowhere counts as missing, and a pipe, a
// device or a folder is NotAFile.
void FileWriterTest::readerOpensOnlyRegularFiles_data()
{
    QTest::addColumn<Existing>("existing");
    QTest::addColumn<FileReader::Status>("status");
    QTest::newRow("no file") << Existing::Nothing << FileReader::Status::Missing;
    QTest::newRow("a regular file") << Existing::RegularFile << FileReader::Status::Read;
    QTest::newRow("a link to a regular file") << Existing::LinkOutOfFolder << FileReader::Status::Read;
    QTest::newRow("a link to nowhere") << Existing::DanglingLink << FileReader::Status::Missing;
    QTest::newRow("a pipe") << Existing::Fifo << FileReader::Status::NotAFile;
    QTest::newRow("a link to /dev/zero") << Existing::LinkToDevZero << FileReader::Status::NotAFile;
    QTest::newRow("a folder") << Existing::Folder << FileReader::Status::NotAFile;
}

void FileWriterTest::readerOpensOnlyRegularFiles()
{
    QFETCH(Existing, existing);
    QFETCH(FileReader::Status, status);
    Folder folder;
    folder.make(existing);
    // A pipe without a writer would block an ordinary open for ever; /dev/zero would never end.
    const FileReader::Result result = FileReader::read(folder.path(), 1024 * 1024);
    QCOMPARE(result.status, status);
    QCOMPARE(result.bytes, status == FileReader::Status::Read ? letter : QByteArray());
    // problem gives words only for NotAFile; a missing file or a successful read gives an empty
    // text.
    QCOMPARE(FileReader::problem(folder.path(), result).isEmpty(), status != FileReader::Status::NotAFile);
}

void FileWriterTest::readerStopsAtItsLimit()
{
    Folder folder;
    folder.make(Existing::RegularFile);
    const qint64 size = letter.size();
    // A limit equal to the file's size still reads the whole file; one byte less gives TooLarge
    // and no bytes.
    QCOMPARE(FileReader::read(folder.path(), size).bytes, letter);
    const FileReader::Result over = FileReader::read(folder.path(), size - 1);
    QCOMPARE(over.status, FileReader::Status::TooLarge);
    QVERIFY(over.bytes.isEmpty());
    // readTail returns only the last 6 bytes, while size still reports the whole file.
    const FileReader::Result tail = FileReader::readTail(folder.path(), 6);
    QCOMPARE(tail.bytes, letter.right(6));
    QCOMPARE(tail.size, size);
}

void FileWriterTest::sameContentReadsOnlyEqualSizes()
{
    Folder folder;
    folder.make(Existing::RegularFile);
    const QString copy = folder.path(QStringLiteral("copy"));
    Folder::write(copy, letter);
    QVERIFY(FileReader::sameContent(folder.path(), copy, 1024));
    // Both files are larger than 10 bytes, so the answer is false without comparing any bytes.
    QVERIFY(!FileReader::sameContent(folder.path(), copy, 10)); // larger than allowed: not read
    Folder::write(copy, letter.left(10));
    // The lengths now differ, so the files are not the same.
    QVERIFY(!FileReader::sameContent(folder.path(), copy, 1024));
    // /dev/zero is not a regular file, so it is never equal to anything.
    QVERIFY(!FileReader::sameContent(folder.path(), QStringLiteral("/dev/zero"), 1024));
}

QTEST_GUILESS_MAIN(FileWriterTest)
#include "FileWriter_test.moc"
