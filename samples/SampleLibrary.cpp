/*
 * Connects the sample store to the program's windows. It opens the Samples, Save sample and
 * ranking dialogs, and it puts a stored sample into a pane by emitting putTextInPane.
 * RememberedSamples records which sample each pane holds: putIntoPane sets a name, renameSample
 * moves it, and forgetChangedSample clears it once the pane's text differs from the file.
 */
#include "samples/SampleLibrary.h"

#include "desktop/shell/MessageBox.h"
#include "samples/RankingDialog.h"
#include "samples/SampleName.h"
#include "samples/SamplesDialog.h"
#include "samples/SaveSampleDialog.h"

#include <QTextDocument>

namespace quendry {

SampleLibrary::SampleLibrary(SettingsStore& settings, ProgramFolder folder, const Analyzer& analyzer, QObject* parent)
    : QObject(parent)
    , m_settings(settings)
    , m_store(std::move(folder))
    , m_analyzer(analyzer)
{
}

void SampleLibrary::openSamples(QWidget* parent)
{
    SamplesDialog dialog(*this, parent);
    dialog.exec();
}

void SampleLibrary::saveSampleAs(const QTextDocument& paneText, QWidget* parent)
{
    SaveSampleDialog dialog(m_store, m_settings, paneText, parent);
    dialog.exec();
}

std::optional<QString> SampleLibrary::rankAgainstSamples(std::string questionedText, const QString& questionedName,
    std::filesystem::path dictionaryPath, ProgressStrip progress, QWidget* parent)
{
    const SampleStore::Listing listing = m_store.list();
    if (listing.error) {
        MessageBox::error(parent, *listing.error);
        // Files left out of the list do not keep the others from being ranked.
        if (listing.names.isEmpty())
            return std::nullopt;
    }
    std::vector<RankingTask::Sample> samples;
    for (const QString& name : listing.names) {
        // A listed file whose name has no exact ".tqd" cannot be put into a pane; it is not ranked.
        if (m_store.exists(name))
            samples.push_back({name, m_store.filePath(name).toStdString()});
    }
    if (samples.empty()) {
        MessageBox::information(parent, emptyLibraryMessage());
        return std::nullopt;
    }
    RankingDialog dialog(m_analyzer, std::move(questionedText), questionedName, std::move(samples),
        std::move(dictionaryPath), progress, m_settings, parent);
    // Reset before the dialog runs and set only after the chosen sample reaches the pane, so a
    // cancelled ranking or a failed put leaves 0.
    m_lastRankingPieceWords = 0;
    if (dialog.exec() != QDialog::Accepted || dialog.chosenSample().isEmpty())
        return std::nullopt;
    if (!putIntoPane(dialog.chosenSample(), Pane::Lower, parent))
        return std::nullopt;
    m_lastRankingPieceWords = dialog.chosenPieceWords();
    return dialog.chosenSample();
}

QString SampleLibrary::unchangedSample(Pane pane, const QString& paneText) const
{
    const QString name = m_remembered.name(pane);
    if (name.isEmpty() || !m_store.exists(name))
        return {};
    QTextDocument sample;
    // load() returns only the error, so a sample read with gaps is still compared; a sample that
    // cannot be read counts as changed.
    if (m_store.load(name, sample))
        return {};
    const QString sampleText = SampleName::trimmed(sample.toPlainText());
    // Both sides are trimmed of blanks and control characters at their ends, so a pane holding
    // "text\n" matches a sample holding "text". An empty sample never matches.
    return !sampleText.isEmpty() && sampleText == SampleName::trimmed(paneText) ? name : QString();
}

bool SampleLibrary::forgetChangedSample(Pane pane, const QString& paneText, QWidget* parent)
{
    if (m_remembered.name(pane).isEmpty())
        return true;
    // When the folder cannot be created, the remembered name is kept and false is returned.
    if (const auto error = m_store.ensureFolder()) {
        MessageBox::error(parent, *error);
        return false;
    }
    if (unchangedSample(pane, paneText).isEmpty())
        m_remembered.forget(pane);
    return true;
}

bool SampleLibrary::putIntoPane(const QString& name, Pane pane, QWidget* parent)
{
    if (const auto error = m_store.ensureFolder()) {
        MessageBox::error(parent, *error);
        return false;
    }
    if (!m_store.exists(name))
        return false;
    // Read whole before anything is sent, so a failure leaves the pane as it was.
    QTextDocument text;
    const TextFileReader::Result result = m_store.read(name, text);
    if (result.error) {
        MessageBox::error(parent, *result.error);
        return false;
    }
    // The document is a local, so receivers must take its text during the emit; it is gone when
    // putIntoPane returns.
    emit putTextInPane(pane, &text);
    m_remembered.remember(pane, name);
    // The warning comes after the emit, so the pane already shows the partial text it mentions.
    if (result.incomplete)
        MessageBox::warning(
            parent, *result.incomplete + QStringLiteral("\n\nThe pane shows the text that could be read."));
    return true;
}

std::optional<QString> SampleLibrary::renameSample(const QString& name, const QString& newName)
{
    if (auto error = m_store.rename(name, newName))
        return error;
    // Both panes are checked because the same sample can sit in both.
    for (const Pane pane : {Pane::Upper, Pane::Lower}) {
        if (m_remembered.name(pane) == name)
            m_remembered.remember(pane, newName);
    }
    return std::nullopt;
}

} // namespace quendry
