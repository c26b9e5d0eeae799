#include "desktop/settings/SettingsStore.h"

#include "desktop/settings/IniText.h"
#include "desktop/storage/FileReader.h"
#include "desktop/storage/FileWriter.h"

#include <QDir>
#include <QFileInfo>
#include <QObject>
#include <QSettings>
#include <QTimer>

#include <array>

namespace quendry {
namespace {

struct SettingInfo {
    Setting setting;
    const char* group; // subkey of "Software\Quendry"; "" for the key itself
    const char* name;
    const char* defaultText; // "" when the value has no default
};

// Every value the program keeps, with the defaults that are written back when a value is empty.
constexpr std::array settingTable{
    SettingInfo{Setting::WindowWidth, "", "WF", "800"},
    SettingInfo{Setting::WindowHeight, "", "HF", "540"},
    SettingInfo{Setting::UpperAreaHeight, "", "TF", "260"},
    SettingInfo{Setting::WindowLeft, "", "Left", ""},
    SettingInfo{Setting::WindowTop, "", "Top", ""},
    SettingInfo{Setting::Skin, "", "Skin", ""},
    SettingInfo{Setting::Hist, "", "Hist", "1"},
    SettingInfo{Setting::StrColor, "", "strColor", "1"},
    SettingInfo{Setting::Color1, "", "Color1", "clBlue"},
    SettingInfo{Setting::Color2, "", "Color2", "clGreen"},
    SettingInfo{Setting::SettingsLeft, "SET", "BLLeft", ""},
    SettingInfo{Setting::SettingsTop, "SET", "BLTop", ""},
    SettingInfo{Setting::SamplesWidth, "QdAddList", "BLWF", "490"},
    SettingInfo{Setting::SamplesHeight, "QdAddList", "BLHF", "200"},
    SettingInfo{Setting::SamplesLeft, "QdAddList", "BLLeft", ""},
    SettingInfo{Setting::SamplesTop, "QdAddList", "BLTop", ""},
    SettingInfo{Setting::CreateSampleWidth, "AT", "BLWF", "490"},
    SettingInfo{Setting::CreateSampleHeight, "AT", "BLHF", "200"},
    SettingInfo{Setting::CreateSampleLeft, "AT", "BLLeft", ""},
    SettingInfo{Setting::CreateSampleTop, "AT", "BLTop", ""},
    SettingInfo{Setting::EditSampleWidth, "ET", "BLWF", "200"},
    SettingInfo{Setting::EditSampleHeight, "ET", "BLHF", "300"},
    SettingInfo{Setting::EditSampleLeft, "ET", "BLLeft", ""},
    SettingInfo{Setting::EditSampleTop, "ET", "BLTop", ""},
    SettingInfo{Setting::SaveSampleLeft, "SS", "BLLeft", ""},
    SettingInfo{Setting::SaveSampleTop, "SS", "BLTop", ""},
    SettingInfo{Setting::HistoryWidth, "HIST", "HSTWF", "200"},
    SettingInfo{Setting::HistoryHeight, "HIST", "HSTHF", "300"},
    SettingInfo{Setting::HistoryLeft, "HIST", "HSTLeft", ""},
    SettingInfo{Setting::HistoryTop, "HIST", "HSTTop", ""},
    SettingInfo{Setting::TextFolder, "Folders", "Texts", ""},
    SettingInfo{Setting::RankingFolder, "Folders", "Rankings", ""},
    SettingInfo{Setting::ReportFolder, "Folders", "Reports", ""},
    SettingInfo{Setting::RankInPieces, "Rank", "InPieces", "0"},
    SettingInfo{Setting::RankPieceWords, "Rank", "PieceWords", "500"},
};

constexpr bool tableFollowsEnum()
{
    for (std::size_t i = 0; i < settingTable.size(); ++i) {
        if (static_cast<std::size_t>(settingTable[i].setting) != i)
            return false;
    }
    return true;
}
static_assert(tableFollowsEnum(), "settingTable must list the settings in the order of the enum");

const SettingInfo& info(Setting setting)
{
    return settingTable[static_cast<std::size_t>(setting)];
}

// The QSettings key: "GROUP/name", or the bare name for values of "Software\Quendry" itself.
QString settingsKey(Setting setting)
{
    const SettingInfo& entry = info(setting);
    const QString name = QString::fromLatin1(entry.name);
    if (*entry.group == '\0')
        return name;
    return QString::fromLatin1(entry.group) + QLatin1Char('/') + name;
}

// Whether the store writes the file itself: an INI file, which is what NativeFormat is on Unix
// systems other than macOS. The registry, and macOS's property lists, stay with QSettings; so does
// a file QSettings could not read, which is not to be written over with what little was read.
bool isOwnIniFile(const QSettings& settings)
{
#if defined(Q_OS_WIN)
    Q_UNUSED(settings);
    return false;
#else
    if (settings.status() != QSettings::NoError)
        return false;
#if defined(Q_OS_DARWIN)
    return settings.format() == QSettings::IniFormat;
#else
    return settings.format() == QSettings::IniFormat || settings.format() == QSettings::NativeFormat;
#endif
#endif
}

// Far more than the program's settings take; a larger file is not read again to merge it.
constexpr qint64 maxSettingsBytes = 1024 * 1024;

std::optional<int> parseNumber(const QString& text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok, 10);
    if (!ok)
        return std::nullopt;
    return value;
}

} // namespace

std::unique_ptr<SettingsStore> SettingsStore::openUserStore()
{
#ifdef Q_OS_WIN
    auto settings
        = std::make_unique<QSettings>(QStringLiteral("HKEY_CURRENT_USER\\Software\\Quendry"), QSettings::NativeFormat);
#else
    auto settings
        = std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Quendry"));
#endif
    return std::make_unique<SettingsStore>(std::move(settings));
}

std::unique_ptr<SettingsStore> SettingsStore::openIniFile(const QString& path)
{
    return std::make_unique<SettingsStore>(std::make_unique<QSettings>(path, QSettings::IniFormat));
}

SettingsStore::SettingsStore(std::unique_ptr<QSettings> settings)
    : m_writer(std::make_unique<QObject>())
{
    if (!isOwnIniFile(*settings)) {
        m_settings = std::move(settings);
        return;
    }
    // Every value, the program's own and any other the file holds, read as text() reads it.
    m_file = settings->fileName();
    for (const QString& key : settings->allKeys())
        m_values.insert(key, settings->value(key).toString());
    m_knownBytes = FileReader::read(m_file, maxSettingsBytes).bytes;
}

SettingsStore::~SettingsStore()
{
    if (m_pending)
        writeFile();
}

QString SettingsStore::group(Setting setting)
{
    return QString::fromLatin1(info(setting).group);
}

QString SettingsStore::name(Setting setting)
{
    return QString::fromLatin1(info(setting).name);
}

QString SettingsStore::defaultText(Setting setting)
{
    return QString::fromLatin1(info(setting).defaultText);
}

QString SettingsStore::text(Setting setting) const
{
    if (writesOwnFile())
        return m_values.value(settingsKey(setting));
    return m_settings->value(settingsKey(setting)).toString();
}

void SettingsStore::setText(Setting setting, const QString& value)
{
    if (!writesOwnFile()) {
        m_settings->setValue(settingsKey(setting), value);
        return;
    }
    const QString key = settingsKey(setting);
    const auto stored = m_values.constFind(key);
    if (stored != m_values.cend() && *stored == value)
        return;
    m_values.insert(key, value);
    m_changedKeys.insert(key);
    changed();
}

void SettingsStore::changed()
{
    m_pending = true;
    // As QSettings does, the changes are written when the event loop next runs; the values set
    // together before then go in one write.
    if (m_writeQueued)
        return;
    m_writeQueued = true;
    QTimer::singleShot(0, m_writer.get(), [this] {
        m_writeQueued = false;
        if (m_pending)
            writeFile();
    });
}

std::optional<QString> SettingsStore::writeFile()
{
    const QFileInfo file(m_file);
    // A first start: the folder of per-user settings may not exist yet.
    if (!QDir().mkpath(file.absolutePath()))
        return FileWriter::cannotWrite(m_file, QStringLiteral("its folder cannot be created"));
    // As QSettings does, what another program wrote to the file since it was read is kept, but
    // for the keys set here.
    const FileReader::Result current = FileReader::read(m_file, maxSettingsBytes);
    if (current.ok() && current.bytes != m_knownBytes) {
        const QSettings settings(m_file, QSettings::IniFormat);
        if (settings.status() == QSettings::NoError) {
            QMap<QString, QString> merged;
            for (const QString& key : settings.allKeys())
                merged.insert(key, settings.value(key).toString());
            for (const QString& key : std::as_const(m_changedKeys))
                merged.insert(key, m_values.value(key));
            m_values = std::move(merged);
        }
    }
    QByteArray bytes = iniText(m_values);
    if (auto reason = FileWriter::replace(m_file, bytes))
        return FileWriter::cannotWrite(m_file, *reason);
    m_knownBytes = std::move(bytes);
    m_changedKeys.clear();
    m_pending = false;
    return std::nullopt;
}

QString SettingsStore::textOrDefault(Setting setting)
{
    const QString stored = text(setting);
    if (!stored.isEmpty())
        return stored;
    const QString fallback = defaultText(setting);
    if (!fallback.isEmpty())
        setText(setting, fallback);
    return fallback;
}

std::optional<int> SettingsStore::number(Setting setting) const
{
    return parseNumber(text(setting));
}

int SettingsStore::numberOrDefault(Setting setting)
{
    if (const auto value = parseNumber(textOrDefault(setting)))
        return *value;
    return parseNumber(defaultText(setting)).value_or(0);
}

void SettingsStore::setNumber(Setting setting, int value)
{
    setText(setting, QString::number(value));
}

bool SettingsStore::isOnOrDefault(Setting setting)
{
    return textOrDefault(setting) == QLatin1String("1");
}

void SettingsStore::setOn(Setting setting, bool on)
{
    setText(setting, on ? QStringLiteral("1") : QStringLiteral("0"));
}

std::optional<QString> SettingsStore::sync()
{
    if (writesOwnFile())
        return m_pending ? writeFile() : std::nullopt;
    m_settings->sync();
    if (m_settings->status() != QSettings::NoError)
        return FileWriter::cannotWrite(m_settings->fileName(), QStringLiteral("the settings could not be saved"));
    return std::nullopt;
}

QString SettingsStore::location() const
{
    return writesOwnFile() ? m_file : m_settings->fileName();
}

} // namespace quendry
