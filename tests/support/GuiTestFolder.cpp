/*
 * Builds a throwaway program folder for GUI tests inside a QTemporaryDir: a "program" subfolder
 * that ProgramFolder wraps, holding a copy of the dictionary as Dct.txt unless told otherwise,
 * with settings.ini and any sibling folders beside it rather than inside it. The file helpers
 * resolve names inside the program folder. The settings store is opened on first use on that same
 * INI file, and reopenSettings syncs and drops it first so that the new store reads what the old
 * one wrote. A folder that cannot be created, a dictionary that cannot be copied or a file that
 * cannot be written ends the process with qFatal.
 */
#include "tests/support/GuiTestFolder.h"

#include "desktop/shell/DesktopOpener.h"
#include "desktop/shell/FileDialogs.h"
#include "desktop/shell/MessageBox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QtTest>

namespace quendry::test {

namespace {

// The dictionary of the source tree, or a copy of it named in the environment (the run as an
// ordinary user uses a copy when the checkout is closed to other users).
QString dictionaryPath()
{
    // The environment variable wins when it is set; otherwise the path built in as
    // QUENDRY_DICTIONARY is used.
    return qEnvironmentVariable("QUENDRY_TEST_DICTIONARY", QStringLiteral(QUENDRY_DICTIONARY));
}

} // namespace

GuiTestFolder::GuiTestFolder(Dictionary dictionary)
{
    if (!m_directory.isValid())
        qFatal("cannot create a temporary folder");
    // Made before the copy below, which writes into this subfolder.
    QDir(m_directory.path()).mkdir(QStringLiteral("program"));
    if (dictionary == Dictionary::Present && !QFile::copy(dictionaryPath(), filePath(QStringLiteral("Dct.txt")))) {
        qFatal("cannot copy the dictionary");
    }
}

ProgramFolder GuiTestFolder::folder() const
{
    return ProgramFolder(m_directory.filePath(QStringLiteral("program")));
}

QString GuiTestFolder::siblingPath(const QString& name) const
{
    return m_directory.filePath(name);
}

QString GuiTestFolder::filePath(const QString& name) const
{
    return folder().filePath(name);
}

bool GuiTestFolder::exists(const QString& name) const
{
    return QFileInfo::exists(filePath(name));
}

void GuiTestFolder::writeFile(const QString& name, const QByteArray& bytes) const
{
    QFile file(filePath(name));
    // A short write counts as a failure too, so no test runs on a partly written file.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write a test file");
}

QByteArray GuiTestFolder::readFile(const QString& name) const
{
    QFile file(filePath(name));
    // A missing or unreadable file reads as empty bytes, the same as an empty file.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

SettingsStore& GuiTestFolder::settings()
{
    if (!m_settings)
        m_settings = SettingsStore::openIniFile(settingsFile());
    return *m_settings;
}

SettingsStore& GuiTestFolder::reopenSettings()
{
    // Syncs first, so that what the old store held in memory reaches the file before the new one
    // reads it.
    if (m_settings)
        m_settings->sync();
    m_settings.reset();
    return settings();
}

QString GuiTestFolder::settingsFile() const
{
    return m_directory.filePath(QStringLiteral("settings.ini"));
}

void prepareGuiTests()
{
    // The C locale keeps anything formatted by the code under test the same on every machine.
    QLocale::setDefault(QLocale::c());
    MessageBox::setTestMode(true);
    FileDialogs::setTestMode(true);
    // No test may start a program of the desktop; tests that open files set their own handler.
    DesktopOpener::setHandlerForTesting([](const QUrl&) { return false; });
}

QString englishText1()
{
    return QStringLiteral("I went down to the harbour this morning to see whether the boats had come in. "
                          "The weather was calm, and the fishermen were already sorting their catch on the quay.\n"
                          "After that I walked along the old road to the market, where I bought bread, cheese and "
                          "a few apples for the journey. It was a quiet day, and nobody seemed to be in a hurry.");
}

QString englishText2()
{
    return QStringLiteral("We stayed at home for most of the afternoon because the rain would not stop. "
                          "My brother read a book about ships while I wrote letters to our friends in the city.\n"
                          "In the evening the sky cleared, so we went out for a short walk by the river and talked "
                          "about the plans we had made for the summer holidays.");
}

} // namespace quendry::test
