#pragma once

#include "desktop/panes/PaneSamples.h"
#include "desktop/panes/ProgressStrip.h"
#include "samples/RememberedSamples.h"
#include "samples/SampleStore.h"

#include "analysis/run/Analyzer.h"

#include <QObject>

#include <filesystem>
#include <optional>
#include <string>

class QTextDocument;
class QWidget;

namespace quendry {

class SettingsStore;

// The sample library as the program uses it: the Samples window, Save sample as for a pane's
// content, and the names of the samples put into the panes, remembered for the history. A sample
// chosen for a pane goes out through putTextInPane; the library does not know the main window.
class SampleLibrary : public QObject, public PaneSamples {
    Q_OBJECT

public:
    // The analyzer is the program's one engine, which must outlive the library.
    SampleLibrary(SettingsStore& settings, ProgramFolder folder, const Analyzer& analyzer, QObject* parent = nullptr);

    // The Samples window, modal above parent.
    void openSamples(QWidget* parent);
    // Save sample as for a pane's whole content.
    void saveSampleAs(const QTextDocument& paneText, QWidget* parent);

    static QString emptyLibraryMessage()
    {
        return QStringLiteral("The sample library is empty, so there is nothing to rank against. Add samples in "
                              "the Samples window first.");
    }
    // "Rank against samples": ranks the questioned text (the upper pane's, as the analysis reads
    // it) against every sample in the modal RankingDialog, with progress in the main window's
    // strip. A sample double-clicked there is put into the lower pane (putIntoPane) and its name
    // returned, for the caller to compare; nothing when none was chosen or it could not be put
    // there. The window names the text by `questionedName` (empty: typed or pasted text).
    // The pieces' size in words when the ranking compared the sample chosen last in pieces (see
    // RankingDialog::chosenPieceWords); 0 otherwise.
    int lastRankingPieceWords() const { return m_lastRankingPieceWords; }
    std::optional<QString> rankAgainstSamples(std::string questionedText, const QString& questionedName,
        std::filesystem::path dictionaryPath, ProgressStrip progress, QWidget* parent);

    // Puts the sample into the pane (putTextInPane), replacing the pane's whole content, and
    // remembers its name for that pane. False when there is no such sample (nothing happens) or
    // when it cannot be read or the sample folder cannot be created (the user is told, nothing
    // is sent).
    bool putIntoPane(const QString& name, Pane pane, QWidget* parent);

    // Renames the sample (SampleStore::rename); a pane remembered as holding it is then
    // remembered under the new name, so the history goes on naming it. The error text on failure.
    std::optional<QString> renameSample(const QString& name, const QString& newName);

    // Which sample each pane holds, for the history and the report.
    QString rememberedSample(Pane pane) const override { return m_remembered.name(pane); }
    QString unchangedSample(Pane pane, const QString& paneText) const override;
    bool forgetChangedSample(Pane pane, const QString& paneText, QWidget* parent) override;

    const SampleStore& store() const { return m_store; }
    RememberedSamples& remembered() { return m_remembered; }
    SettingsStore& settings() const { return m_settings; }

signals:
    // The sample's text for a pane: it replaces the pane's whole content.
    void putTextInPane(quendry::Pane pane, const QTextDocument* text);

private:
    SettingsStore& m_settings;
    SampleStore m_store;
    RememberedSamples m_remembered;
    int m_lastRankingPieceWords = 0;
    const Analyzer& m_analyzer;
};

} // namespace quendry
