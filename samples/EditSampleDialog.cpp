/*
 * Builds the Sample Editing window around one sample name fixed at construction: the SampleEditor
 * above Save and Close, with a 200 by 300 minimum size. The placement is restored on construction
 * and stored on every close. load is a separate call after construction. It fills the editor from
 * the store, resets the undo history and the modified flag, and warns when only part of the file
 * could be read. Save writes the editor's whole document back under the same name.
 */
#include "samples/EditSampleDialog.h"

#include "desktop/shell/MessageBox.h"
#include "samples/SampleEditor.h"
#include "samples/SampleStore.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace quendry {

EditSampleDialog::EditSampleDialog(
    const SampleStore& store, SettingsStore& settings, const QString& name, QWidget* parent)
    : QDialog(parent)
    , m_store(store)
    , m_placement(settings, Setting::EditSampleLeft, Setting::EditSampleTop, Setting::EditSampleWidth,
          Setting::EditSampleHeight)
    , m_name(name)
    , m_editor(new SampleEditor(this))
{
    setObjectName(QStringLiteral("editSampleDialog"));
    setWindowTitle(QStringLiteral("Sample Editing"));
    setMinimumSize(minimumWidth, minimumHeight);

    m_editor->setObjectName(QStringLiteral("sampleEditor"));
    // Unlike the Create sample window, the editor here never scrolls sideways.
    m_editor->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_editor->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    auto* bottom = new QWidget(this);
    bottom->setFixedHeight(41);
    auto* bottomLayout = new QHBoxLayout(bottom);
    bottomLayout->setContentsMargins(8, 8, 8, 8);
    auto* saveButton = new QPushButton(QStringLiteral("Save"), bottom);
    saveButton->setObjectName(QStringLiteral("saveButton"));
    auto* closeButton = new QPushButton(QStringLiteral("Close"), bottom);
    closeButton->setObjectName(QStringLiteral("closeButton"));
    for (QPushButton* button : {saveButton, closeButton}) {
        button->setFixedSize(75, 25);
        button->setAutoDefault(false);
    }
    bottomLayout->addWidget(saveButton);
    bottomLayout->addStretch(1);
    bottomLayout->addWidget(closeButton);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_editor, 1);
    layout->addWidget(bottom);

    connect(saveButton, &QPushButton::clicked, this, &EditSampleDialog::save);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);

    m_placement.restore(*this, designPosition);
}

std::optional<QString> EditSampleDialog::load()
{
    const TextFileReader::Result result = m_store.read(m_name, *m_editor->document());
    // A read error is returned at once, before the undo history and the modified flag are reset.
    if (result.error)
        return result.error;
    // Clearing undo keeps the loaded text from being undone away, and setModified(false) marks it
    // as the unchanged starting point.
    m_editor->document()->clearUndoRedoStacks();
    m_editor->document()->setModified(false);
    // "Save" would replace the file with the part that could be read: say so before.
    if (result.incomplete) {
        // An incomplete read is not an error: the part that was read stays in the editor and load
        // still returns nullopt. The warning is parented to the dialog's parent widget.
        MessageBox::warning(parentWidget(),
            *result.incomplete
                + QStringLiteral("\n\nThe editor shows the text that could be read; \"Save\" replaces "
                                 "the file with it."));
    }
    return std::nullopt;
}

void EditSampleDialog::save()
{
    // A failed write keeps the window open with the edited text, so the edits are not lost.
    if (const auto error = m_store.write(m_name, *m_editor->document())) {
        MessageBox::error(this, *error);
        return;
    }
    // The success message comes before accept, so it appears while the window is still open.
    MessageBox::information(this, QStringLiteral("Saved successfully."));
    accept();
}

void EditSampleDialog::done(int result)
{
    // Every close, accepted or rejected, stores the window's placement before the base class
    // finishes the close.
    m_placement.store(*this);
    QDialog::done(result);
}

} // namespace quendry
