#include "history/HistoryLog.h"

#include "desktop/settings/SettingsStore.h"
#include "desktop/shell/MessageBox.h"
#include "desktop/storage/FileWriter.h"
#include "history/HistoryDialog.h"
#include "history/HistoryFile.h"
#include "history/HistoryLine.h"

#include <QDir>
#include <QLocale>

namespace quendry {

HistoryLog::HistoryLog(SettingsStore& settings, ProgramFolder folder, PaneSamples& samples, QObject* parent)
    : QObject(parent)
    , m_settings(settings)
    , m_folder(std::move(folder))
    , m_samples(samples)
{
}

void HistoryLog::recordComparison(int percent, const QString& upperText, const QString& lowerText, QWidget* parent,
    const QString& upperFileName, const QString& lowerFileName)
{
    if (!m_settings.isOnOrDefault(Setting::Hist))
        return;
    // A pane is named by its sample only while it still holds it; when the sample folder cannot be
    // created the user is told and no line is written.
    if (!m_samples.forgetChangedSample(Pane::Upper, upperText, parent)
        || !m_samples.forgetChangedSample(Pane::Lower, lowerText, parent))
        return;
    const QString line = HistoryLine::compose(m_samples.rememberedSample(Pane::Upper),
        m_samples.rememberedSample(Pane::Lower), m_clock(), percent, QLocale(), upperFileName, lowerFileName);
    if (const auto error = HistoryFile(filePath()).append(line))
        MessageBox::error(parent, *error);
}

void HistoryLog::showViewer(QWidget* parent)
{
    HistoryDialog dialog(HistoryFile(filePath()), m_settings, parent);
    dialog.exec();
}

std::optional<QString> HistoryLog::clear()
{
    // Replaced in one step, so the log is either whole or empty, never cut in the middle.
    const QString path = filePath();
    if (auto reason = FileWriter::replace(path, QByteArray()))
        return QStringLiteral("Cannot clear the history %1: %2").arg(QDir::toNativeSeparators(path), *reason);
    return std::nullopt;
}

QString HistoryLog::filePath() const
{
    return m_folder.filePath(fileName());
}

} // namespace quendry
