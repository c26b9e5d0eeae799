#pragma once

#include <QByteArray>
#include <QMap>
#include <QSet>
#include <QString>

#include <memory>
#include <optional>

class QObject;
class QSettings;

namespace quendry {

// Every persisted value of the program. The store keeps them as text under "Software\Quendry"
// and its subkeys; the table in SettingsStore.cpp gives each its subkey, name and default.
enum class Setting {
    // The main window.
    WindowWidth,
    WindowHeight,
    UpperAreaHeight,
    WindowLeft,
    WindowTop,
    Skin,
    // History switch and pane colours.
    Hist,
    StrColor,
    Color1,
    Color2,
    // The Settings window.
    SettingsLeft,
    SettingsTop,
    // The sample windows.
    SamplesWidth,
    SamplesHeight,
    SamplesLeft,
    SamplesTop,
    CreateSampleWidth,
    CreateSampleHeight,
    CreateSampleLeft,
    CreateSampleTop,
    EditSampleWidth,
    EditSampleHeight,
    EditSampleLeft,
    EditSampleTop,
    SaveSampleLeft,
    SaveSampleTop,
    // The History window.
    HistoryWidth,
    HistoryHeight,
    HistoryLeft,
    HistoryTop,
    // The folders where a file of each kind was last opened or saved.
    TextFolder,
    RankingFolder,
    ReportFolder,
    // The ranking's choice of comparing in pieces, and their size in words.
    RankInPieces,
    RankPieceWords,
};

// The per-user settings store. Every value is a string; a missing value and an empty one are the
// same, and a value that has a default gets it written back when it is read empty through one of
// the ...OrDefault getters. On Windows the values live in the registry under
// HKEY_CURRENT_USER\Software\Quendry; elsewhere in the platform's native per-user store.
//
// Where that store is an INI file (Linux and the other Unix systems, and any INI file but on
// Windows), the store reads it once with QSettings and then writes it itself, in the format
// QSettings reads, through the crash-safe writer (FileWriter::replace): a full disk or a crash
// leaves the old file whole, and a write that failed is never taken for one that succeeded.
// Changes are written once the event loop next runs, and by sync().
class SettingsStore {
public:
    // The user's own store.
    static std::unique_ptr<SettingsStore> openUserStore();
    // A store in an INI file, for tests and portable use.
    static std::unique_ptr<SettingsStore> openIniFile(const QString& path);

    explicit SettingsStore(std::unique_ptr<QSettings> settings);
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // The subkey of "Software\Quendry" ("" for the key itself), the value's name and its
    // default ("" when it has none).
    static QString group(Setting setting);
    static QString name(Setting setting);
    static QString defaultText(Setting setting);

    // The stored text; empty when missing.
    QString text(Setting setting) const;
    void setText(Setting setting, const QString& value);
    // The stored text; when it is empty and the value has a default, the default is written
    // back and returned.
    QString textOrDefault(Setting setting);

    // The stored text as a whole number; nothing when it is empty or not a number.
    std::optional<int> number(Setting setting) const;
    // The stored number, or the default (written back when the value is empty). A stored text
    // that is not a number is left as it is and the default is used.
    int numberOrDefault(Setting setting);
    void setNumber(Setting setting, int value);

    // True when the value reads exactly "1" after an empty one got its default.
    bool isOnOrDefault(Setting setting);
    void setOn(Setting setting, bool on);

    // Writes pending changes to the store. On failure the stored file keeps what it held, the
    // changes stay pending for the next write, and the message says why: "Cannot write <file>:
    // No space left on device".
    std::optional<QString> sync();
    QString location() const;

private:
    bool writesOwnFile() const { return !m_settings; }
    void changed();
    std::optional<QString> writeFile();

    // The platform's store, when the store does not write its own file.
    std::unique_ptr<QSettings> m_settings;
    // The store's own file: every value by its QSettings key, and whether some are not written yet.
    QString m_file;
    QMap<QString, QString> m_values;
    // The keys set since the file was last written: only these overwrite what the file holds then.
    QSet<QString> m_changedKeys;
    // What the file held when it was last read or written here, to tell a change made by another
    // program meanwhile.
    QByteArray m_knownBytes;
    bool m_pending = false;
    bool m_writeQueued = false;
    // Owns the queued write, which goes with it.
    std::unique_ptr<QObject> m_writer;
};

} // namespace quendry
