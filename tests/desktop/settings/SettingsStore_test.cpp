/*
 * Checks SettingsStore, which keeps settings in an INI file that QSettings can read too. Each test
 * opens a fresh store through GuiTestFolder or openIniFile, changes values and calls sync. It then
 * reads the file through a separate QSettings or a reopened store. Reading a setting that has a
 * default writes the default back when the stored text is missing or empty, and any other stored
 * text is returned unchanged. sync merges the store's changes into what the file holds and keeps
 * keys the store does not know. When a write fails, sync leaves the old file in place and keeps
 * the change pending.
 */
#include "desktop/settings/ColorValue.h"
#include "desktop/settings/IniText.h"
#include "desktop/settings/SettingsStore.h"
#include "tests/support/GuiTestFolder.h"
#include "tests/support/SmallDisk.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

using namespace quendry;
using quendry::test::GuiTestFolder;
using quendry::test::SmallDisk;

Q_DECLARE_METATYPE(quendry::Setting)

namespace {

// What another reader of the same store sees, by the store's own key names.
QVariant rawValue(const GuiTestFolder& folder, const QString& key)
{
    // A new QSettings is made for each call, so it reads the file as it stands and sees only what
    // a sync has written.
    QSettings raw(folder.settingsFile(), QSettings::IniFormat);
    return raw.value(key);
}

// Returns a marker on failure, so a file that has gone compares unequal to earlier content instead
// of comparing as empty.
QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Text with every character the INI format gives a meaning to.
const QString awkwardText = QStringLiteral(" C:\\Users\\Zoë \"quoted\"; a, b = c\n#[x]@ ");

} // namespace

class SettingsStoreTest : public QObject {
    Q_OBJECT

private slots:
    void defaultsAreWrittenBackWhenMissingOrEmpty_data();
    void defaultsAreWrittenBackWhenMissingOrEmpty();
    void valuesWithoutDefaultStayMissing();
    void storedTextIsKeptAsItIs();
    void numbers_data();
    void numbers();
    void switches_data();
    void switches();
    void everyKindOfValueIsWrittenAsQSettingsReadsIt();
    void iniTextReadsBackThroughQSettings_data();
    void iniTextReadsBackThroughQSettings();
    void aFileQSettingsWroteKeepsItsValues();
    void aFailedWriteKeepsTheOldFile();
    void twoStoresOnOneFileKeepEachOthersChanges();
};

void SettingsStoreTest::defaultsAreWrittenBackWhenMissingOrEmpty_data()
{
    // Each setting is checked both absent and stored as an empty string. A key with a slash names
    // that key inside a group, as QSettings does.
    QTest::addColumn<Setting>("setting");
    QTest::addColumn<bool>("storedEmpty");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");

    const struct {
        const char* name;
        Setting setting;
        const char* key;
        const char* value;
    } rows[] = {
        {"WF", Setting::WindowWidth, "WF", "800"},
        {"HF", Setting::WindowHeight, "HF", "540"},
        {"TF", Setting::UpperAreaHeight, "TF", "260"},
        {"Hist", Setting::Hist, "Hist", "1"},
        {"strColor", Setting::StrColor, "strColor", "1"},
        {"Color1", Setting::Color1, "Color1", "clBlue"},
        {"Color2", Setting::Color2, "Color2", "clGreen"},
        {"Samples width", Setting::SamplesWidth, "QdAddList/BLWF", "490"},
        {"Samples height", Setting::SamplesHeight, "QdAddList/BLHF", "200"},
        {"Create sample width", Setting::CreateSampleWidth, "AT/BLWF", "490"},
        {"Create sample height", Setting::CreateSampleHeight, "AT/BLHF", "200"},
        {"Sample Editing width", Setting::EditSampleWidth, "ET/BLWF", "200"},
        {"Sample Editing height", Setting::EditSampleHeight, "ET/BLHF", "300"},
        {"History width", Setting::HistoryWidth, "HIST/HSTWF", "200"},
        {"History height", Setting::HistoryHeight, "HIST/HSTHF", "300"},
    };
    for (const auto& row : rows) {
        QTest::addRow("%s missing", row.name) << row.setting << false << row.key << row.value;
        QTest::addRow("%s empty", row.name) << row.setting << true << row.key << row.value;
    }
}

// text() shows the stored value, which is empty in both variants. textOrDefault returns the
// default and also stores it, and the raw file shows it after sync.
void SettingsStoreTest::defaultsAreWrittenBackWhenMissingOrEmpty()
{
    QFETCH(Setting, setting);
    QFETCH(bool, storedEmpty);
    QFETCH(QString, key);
    QFETCH(QString, expected);

    GuiTestFolder folder(GuiTestFolder::Dictionary::Missing);
    if (storedEmpty) {
        // Syncing writes the empty value, so the key is in the file but holds nothing.
        folder.settings().setText(setting, QString());
        folder.settings().sync();
    }
    QCOMPARE(folder.settings().text(setting), QString());
    QCOMPARE(folder.settings().textOrDefault(setting), expected);
    folder.settings().sync();
    QCOMPARE(rawValue(folder, key).toString(), expected);
}

// These four settings have no default: textOrDefault stays empty, number gives nullopt, and no key
// is written even after sync.
void SettingsStoreTest::valuesWithoutDefaultStayMissing()
{
    GuiTestFolder folder(GuiTestFolder::Dictionary::Missing);
    for (const Setting setting : {Setting::WindowLeft, Setting::WindowTop, Setting::Skin, Setting::SettingsLeft}) {
        QCOMPARE(folder.settings().textOrDefault(setting), QString());
        QCOMPARE(folder.settings().number(setting), std::nullopt);
    }
    folder.settings().sync();
    QVERIFY(!rawValue(folder, QStringLiteral("Left")).isValid());
    QVERIFY(!rawValue(folder, QStringLiteral("SET/BLLeft")).isValid());
}

void SettingsStoreTest::storedTextIsKeptAsItIs()
{
    GuiTestFolder folder(GuiTestFolder::Dictionary::Missing);
    // Stored text is not normalised, so CLRED stays in capitals even though ColorValue would write
    // clRed.
    folder.settings().setText(Setting::Color1, QStringLiteral("CLRED"));
    // Negative numbers are stored as plain decimal text, here -20.
    folder.settings().setNumber(Setting::SettingsTop, -20);
    SettingsStore& reopened = folder.reopenSettings();
    QCOMPARE(reopened.textOrDefault(Setting::Color1), QStringLiteral("CLRED"));
    QCOMPARE(reopened.number(Setting::SettingsTop), std::optional<int>(-20));
    QCOMPARE(rawValue(folder, QStringLiteral("SET/BLTop")).toString(), QStringLiteral("-20"));
}

// numberOrDefault falls back to the default of 800 for text that is not a whole number. It writes
// the default only over empty text, so wide and 812.5 stay as they are.
void SettingsStoreTest::numbers_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("expected");
    QTest::addColumn<QString>("storedAfter");

    QTest::newRow("a number") << "300" << 300 << "300";
    QTest::newRow("empty gets the default") << "" << 800 << "800";
    QTest::newRow("not a number: default, value left alone") << "wide" << 800 << "wide";
    QTest::newRow("a fraction is not a whole number") << "812.5" << 800 << "812.5";
}

void SettingsStoreTest::numbers()
{
    QFETCH(QString, stored);
    QFETCH(int, expected);
    QFETCH(QString, storedAfter);

    GuiTestFolder folder(GuiTestFolder::Dictionary::Missing);
    folder.settings().setText(Setting::WindowWidth, stored);
    QCOMPARE(folder.settings().numberOrDefault(Setting::WindowWidth), expected);
    QCOMPARE(folder.settings().text(Setting::WindowWidth), storedAfter);
}

// Only the exact text 1 is on. Empty counts as on and is replaced by 1. Anything else, even yes or
// 1 with a trailing blank, is off and left alone.
void SettingsStoreTest::switches_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("on");
    QTest::addColumn<QString>("storedAfter");

    QTest::newRow("1") << "1" << true << "1";
    QTest::newRow("empty counts as on and is written") << "" << true << "1";
    QTest::newRow("0") << "0" << false << "0";
    QTest::newRow("yes is not 1") << "yes" << false << "yes";
    QTest::newRow("1 with a blank is not 1") << "1 " << false << "1 ";
}

void SettingsStoreTest::switches()
{
    QFETCH(QString, stored);
    QFETCH(bool, on);
    QFETCH(QString, storedAfter);

    GuiTestFolder folder(GuiTestFolder::Dictionary::Missing);
    folder.settings().setText(Setting::Hist, stored);
    QCOMPARE(folder.settings().isOnOrDefault(Setting::Hist), on);
    QCOMPARE(folder.settings().text(Setting::Hist), storedAfter);
}

// One of each kind of value: positive and negative numbers, both switch states, a hex colour, a
// named colour, empty text and text full of INI special characters. All of them must read back
// through QSettings and through a reopened store.
void SettingsStoreTest::everyKindOfValueIsWrittenAsQSettingsReadsIt()
{
    GuiTestFolder folder(GuiTestFolder::Dictionary::Missing);
    SettingsStore& store = folder.settings();
    store.setNumber(Setting::WindowWidth, 1234);
    store.setNumber(Setting::SettingsTop, -20);
    store.setOn(Setting::Hist, false);
    store.setOn(Setting::RankInPieces, true);
    store.setText(Setting::Color1, ColorValue::fromRgb(255, 0, 128).toText());
    store.setText(Setting::Color2, QStringLiteral("clGreen"));
    store.setText(Setting::Skin, QString());
    store.setText(Setting::TextFolder, awkwardText);
    // sync gives nullopt on success and the error text otherwise.
    QCOMPARE(store.sync(), std::nullopt);

    const struct {
        const char* key;
        QString value;
    } expected[] = {
        {"WF", QStringLiteral("1234")},
        {"SET/BLTop", QStringLiteral("-20")},
        {"Hist", QStringLiteral("0")},
        {"Rank/InPieces", QStringLiteral("1")},
        {"Color1", ColorValue::fromRgb(255, 0, 128).toText()},
        {"Color2", QStringLiteral("clGreen")},
        {"Skin", QString()},
        {"Folders/Texts", awkwardText},
    };
    for (const auto& value : expected)
        QCOMPARE(rawValue(folder, QString::fromLatin1(value.key)).toString(), value.value);

    SettingsStore& reopened = folder.reopenSettings();
    QCOMPARE(reopened.number(Setting::WindowWidth), std::optional<int>(1234));
    QCOMPARE(reopened.number(Setting::SettingsTop), std::optional<int>(-20));
    QVERIFY(!reopened.isOnOrDefault(Setting::Hist));
    QVERIFY(reopened.isOnOrDefault(Setting::RankInPieces));
    QCOMPARE(reopened.text(Setting::Color1), ColorValue::fromRgb(255, 0, 128).toText());
    QCOMPARE(reopened.text(Setting::TextFolder), awkwardText);
}

// The rows cover what QSettings gives a meaning to in an INI file. ; starts a comment, an unquoted
// comma makes a list, a leading @ marks a typed value, and a group named General is special. A
// control character is written as an escape, and the hex digit that follows it must not extend
// that escape.
void SettingsStoreTest::iniTextReadsBackThroughQSettings_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::newRow("plain") << "Folders/Texts" << "/home/anna/texts";
    QTest::newRow("empty") << "WF" << "";
    QTest::newRow("backslashes") << "Folders/Texts" << "C:\\Texts\\new\\";
    QTest::newRow("quotes") << "Skin" << "the \"dark\" one\"";
    QTest::newRow("semicolon, a comment unquoted") << "Skin" << "dark; light";
    QTest::newRow("comma, a list unquoted") << "Skin" << "dark,light";
    QTest::newRow("equals sign") << "Skin" << "a=b";
    QTest::newRow("line breaks and a tab") << "Skin" << "one\ntwo\r\nthree\tfour";
    QTest::newRow("a control character before a digit") << "Skin" << QStringLiteral("a\x01" "1f");
    QTest::newRow("non-ASCII") << "Folders/Texts" << "/home/zoë/Тексты/文書/😀";
    QTest::newRow("blanks at both ends") << "Skin" << "  dark  ";
    QTest::newRow("a leading @") << "Skin" << "@Invalid()";
    QTest::newRow("a comment sign and brackets") << "Skin" << "#1 [x]";
    QTest::newRow("everything at once") << "Folders/Texts" << awkwardText;
    QTest::newRow("a key in a group within a group") << "Folders/Old/Texts" << "x";
    QTest::newRow("a key with other characters") << "Ordner/Dokumente für Zoë" << "x";
    QTest::newRow("a group named General") << "General/x" << "x";
}

// iniText writes two keys, and QSettings must read exactly those two, with the value as a plain
// string. A comma read as a list, or an @ read as a type, would fail the QVariant comparison.
void SettingsStoreTest::iniTextReadsBackThroughQSettings()
{
    QFETCH(QString, key);
    QFETCH(QString, value);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("settings.ini"));
    const QMap<QString, QString> values{{key, value}, {QStringLiteral("HF"), QStringLiteral("540")}};
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.write(iniText(values)) > 0);
    file.close();

    QSettings raw(path, QSettings::IniFormat);
    QCOMPARE(raw.status(), QSettings::NoError);
    QCOMPARE(raw.allKeys().size(), 2);
    QCOMPARE(raw.value(key), QVariant(value));
    QCOMPARE(raw.value(QStringLiteral("HF")).toString(), QStringLiteral("540"));
}

void SettingsStoreTest::aFileQSettingsWroteKeepsItsValues()
{
    GuiTestFolder folder(GuiTestFolder::Dictionary::Missing);
    {
        QSettings raw(folder.settingsFile(), QSettings::IniFormat);
        raw.setValue(QStringLiteral("Folders/Texts"), awkwardText);
        raw.setValue(QStringLiteral("Hist"), QStringLiteral("0"));
        // The store has no setting for this key, and the key must survive the store's own write.
        raw.setValue(QStringLiteral("Elsewhere/Unknown"), QStringLiteral("kept, too"));
    }
    SettingsStore& store = folder.settings();
    QCOMPARE(store.text(Setting::TextFolder), awkwardText);
    QVERIFY(!store.isOnOrDefault(Setting::Hist));
    store.setNumber(Setting::WindowWidth, 900);
    QCOMPARE(store.sync(), std::nullopt);

    // After the store's sync, the file holds what QSettings wrote, the unknown key and the new
    // width.
    QCOMPARE(rawValue(folder, QStringLiteral("Folders/Texts")).toString(), awkwardText);
    QCOMPARE(rawValue(folder, QStringLiteral("Hist")).toString(), QStringLiteral("0"));
    QCOMPARE(rawValue(folder, QStringLiteral("Elsewhere/Unknown")).toString(), QStringLiteral("kept, too"));
    QCOMPARE(rawValue(folder, QStringLiteral("WF")).toString(), QStringLiteral("900"));
}

// Two programs with the same settings file open: each writes only what it changed over what the
// file holds, so neither undoes the other's change, as with QSettings.
void SettingsStoreTest::twoStoresOnOneFileKeepEachOthersChanges()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("settings.ini"));
    const auto first = SettingsStore::openIniFile(path);
    const auto second = SettingsStore::openIniFile(path);
    first->setNumber(Setting::WindowWidth, 900);
    QCOMPARE(first->sync(), std::nullopt);
    second->setText(Setting::TextFolder, QStringLiteral("/home/anna/texts"));
    QCOMPARE(second->sync(), std::nullopt);
    // first syncs again after second has written TextFolder. Writing over the file as it now
    // stands keeps that folder, which the reader checks below.
    first->setNumber(Setting::WindowHeight, 700);
    QCOMPARE(first->sync(), std::nullopt);

    const auto reader = SettingsStore::openIniFile(path);
    QCOMPARE(reader->number(Setting::WindowWidth), std::optional(900));
    QCOMPARE(reader->number(Setting::WindowHeight), std::optional(700));
    QCOMPARE(reader->text(Setting::TextFolder), QStringLiteral("/home/anna/texts"));
}

void SettingsStoreTest::aFailedWriteKeepsTheOldFile()
{
    SmallDisk disk;
    QUENDRY_REQUIRE_SMALL_DISK(disk);
    // The folder of the file is made on the first write, as ~/.config may be missing.
    const QString path = disk.filePath(QStringLiteral("config/settings.ini"));
    const auto store = SettingsStore::openIniFile(path);
    store->setText(Setting::TextFolder, QStringLiteral("/home/anna/texts"));
    QCOMPARE(store->sync(), std::nullopt);
    // The file as it stood after the last good write.
    const QByteArray old = bytesOf(path);
    // After fill, the disk has no room for another write.
    disk.fill();

    store->setText(Setting::TextFolder, QStringLiteral("/home/anna/letters"));
    // The new folder does not fit, so sync must fail.
    const auto error = store->sync();

    QVERIFY(error);
    QVERIFY2(error->startsWith(QStringLiteral("Cannot write ")), qPrintable(*error));
    QVERIFY2(error->contains(QStringLiteral("No space left on device")), qPrintable(*error));
    // The file keeps its old bytes and the folder holds nothing but settings.ini, so no
    // part-written file is left beside it.
    QCOMPARE(bytesOf(path), old);
    QCOMPARE(QDir(disk.filePath(QStringLiteral("config"))).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList{QStringLiteral("settings.ini")});
    // Nor is the write forgotten: it goes to the disk once there is room.
    QVERIFY(store->sync());
    disk.unfill();
    // Once there is room, the pending change is written without being set again.
    QCOMPARE(store->sync(), std::nullopt);
    QSettings raw(path, QSettings::IniFormat);
    QCOMPARE(raw.value(QStringLiteral("Folders/Texts")).toString(), QStringLiteral("/home/anna/letters"));
}

QTEST_GUILESS_MAIN(SettingsStoreTest)
#include "SettingsStore_test.moc"
