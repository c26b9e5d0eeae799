/*
 * Wraps the Qt file choosers so that every open and save goes through two function-local
 * singletons: one holds queued test answers and a count of requests, the other holds the last
 * folder for each kind and an optional settings store. Each call tries testAnswer first and shows
 * a dialog only when test mode is off. The chosen path then goes to rememberFolder, which updates
 * the in-memory map and, when a store is set, the stored setting; startFolder reads the map first
 * and the store second. Saving also completes a bare name with the chosen filter's extension and
 * asks before replacing an existing file.
 */
#include "desktop/shell/FileDialogs.h"

#include "desktop/settings/SettingsStore.h"
#include "desktop/shell/MessageBox.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>

#include <deque>
#include <map>
#include <optional>

namespace quendry {
namespace {

struct TestState {
    bool on = false;
    std::deque<QString> answers;
    int asked = 0;
};

TestState& testState()
{
    static TestState state;
    return state;
}

std::optional<QString> testAnswer()
{
    TestState& state = testState();
    if (!state.on)
        return std::nullopt;
    // The count rises even when no answer is queued, so a test can see that a chooser was
    // requested and then cancelled.
    ++state.asked;
    // An empty queue answers with an empty string, which the callers treat as cancelling.
    if (state.answers.empty())
        return QString();
    QString answer = state.answers.front();
    state.answers.pop_front();
    return answer;
}

struct Folders {
    SettingsStore* store = nullptr;
    std::map<FileDialogs::Kind, QString> chosen;
};

Folders& folders()
{
    static Folders state;
    return state;
}

// Kind::Text falls out of the switch to the final return, so it and any value outside the enum map
// to TextFolder.
Setting folderSetting(FileDialogs::Kind kind)
{
    switch (kind) {
    case FileDialogs::Kind::Ranking: return Setting::RankingFolder;
    case FileDialogs::Kind::Report: return Setting::ReportFolder;
    case FileDialogs::Kind::Text: break;
    }
    return Setting::TextFolder;
}

void rememberFolder(FileDialogs::Kind kind, const QString& path)
{
    // A cancelled chooser gives an empty path and leaves the remembered folder unchanged.
    if (path.isEmpty())
        return;
    // The folder of the chosen file is kept, not the file itself; "/home/a/notes.txt" keeps
    // "/home/a".
    const QString folder = QFileInfo(path).absolutePath();
    folders().chosen[kind] = folder;
    // Without a store the folder lives only in the map, for this run.
    if (SettingsStore* store = folders().store)
        store->setText(folderSetting(kind), QDir::toNativeSeparators(folder));
}

// The part before the first ";;", for example "Plain text, UTF-8 (*.txt)" from saveTextFilter; a
// filter with no ";;" is returned whole.
QString firstFilterEntry(const QString& filter)
{
    return filter.section(QStringLiteral(";;"), 0, 0);
}

} // namespace

QString FileDialogs::openTextFilter()
{
    return QStringLiteral("Texts (*.txt *.rtf);;All files (*)");
}

QString FileDialogs::saveTextFilter()
{
    return QStringLiteral("Plain text, UTF-8 (*.txt);;Rich text (*.rtf)");
}

QString FileDialogs::openFileName(QWidget* parent, const QString& caption, const QString& filter, Kind kind)
{
    QString path;
    if (auto answer = testAnswer())
        path = *answer;
    else
        path = QFileDialog::getOpenFileName(parent, caption, startFolder(kind), filter);
    // The folder is remembered before returning, so the next chooser of this kind starts there.
    rememberFolder(kind, path);
    return path;
}

QString FileDialogs::saveFileName(QWidget* parent, const QString& caption, const QString& filter, Kind kind)
{
    QString path;
    // The default type; a test answer is completed with it, while a real dialog replaces it with
    // the filter the user picked.
    QString chosenType = firstFilterEntry(filter);
    if (auto answer = testAnswer()) {
        path = *answer;
    } else {
        QFileDialog dialog(parent, caption, startFolder(kind), filter);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        // The chooser adds the extension itself, so that it asks about replacing the file that
        // will be written, not the name as typed.
        dialog.setDefaultSuffix(extensionOf(chosenType));
        // Keeps the default suffix in step when the user switches type: picking "Rich text
        // (*.rtf)" sets "rtf". The dialog is also the receiver, so the connection ends with it.
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
            [&dialog](const QString& type) { dialog.setDefaultSuffix(extensionOf(type)); });
        // Cancelling returns before rememberFolder, so the last folder stays as it was.
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return QString();
        path = dialog.selectedFiles().first();
        chosenType = dialog.selectedNameFilter();
    }
    // An empty test answer counts as cancelling.
    if (path.isEmpty())
        return path;
    // "/tmp/notes" with "Rich text (*.rtf)" gives "/tmp/notes.rtf"; "/tmp/notes.txt" comes back
    // unchanged because it already has a suffix.
    const QString completed = withExtension(path, chosenType);
    // The question is asked only when an extension was added here and the completed name exists;
    // any answer other than Yes cancels.
    if (completed != path && QFileInfo::exists(completed)
        && MessageBox::askYesNo(
               parent, QStringLiteral("%1 already exists. Replace it?").arg(QDir::toNativeSeparators(completed)))
            != MessageBox::Button::Yes) {
        return QString();
    }
    rememberFolder(kind, completed);
    return completed;
}

QString FileDialogs::extensionOf(const QString& filterEntry)
{
    // Compiled once and shared by all calls; it takes the first "*.ext" made of letters and
    // digits, so "Texts (*.txt *.rtf)" gives "txt" and "All files (*)" gives an empty string.
    static const QRegularExpression pattern(QStringLiteral(R"(\*\.([A-Za-z0-9]+))"));
    const QRegularExpressionMatch match = pattern.match(filterEntry);
    return match.hasMatch() ? match.captured(1) : QString();
}

QString FileDialogs::withExtension(const QString& path, const QString& filterEntry)
{
    const QString extension = extensionOf(filterEntry);
    // A name that already has a suffix, even one of another type, is left as it stands, as is any
    // name when the entry has no extension.
    if (extension.isEmpty() || !QFileInfo(path).suffix().isEmpty())
        return path;
    return path + QLatin1Char('.') + extension;
}

void FileDialogs::setStore(SettingsStore* store)
{
    folders().store = store;
    // Clearing the map makes the next startFolder read from the new store instead of reusing
    // folders chosen under the previous one.
    folders().chosen.clear();
}

QString FileDialogs::startFolder(Kind kind)
{
    // A folder chosen during this run wins over the stored one.
    if (const auto found = folders().chosen.find(kind); found != folders().chosen.end())
        return found->second;
    if (SettingsStore* store = folders().store) {
        const QString stored = store->text(folderSetting(kind));
        // A stored folder that is empty or no longer a directory is skipped, and the home folder
        // is used instead.
        if (!stored.isEmpty() && QFileInfo(stored).isDir())
            return QDir::fromNativeSeparators(stored);
    }
    return QDir::homePath();
}

void FileDialogs::setTestMode(bool on)
{
    TestState& state = testState();
    // Switching either way drops the queued answers and resets the count, so each test starts from
    // nothing.
    state.on = on;
    state.answers.clear();
    state.asked = 0;
}

void FileDialogs::setNextAnswer(const QString& path)
{
    testState().answers.push_back(path);
}

int FileDialogs::askedCount()
{
    return testState().asked;
}

} // namespace quendry
