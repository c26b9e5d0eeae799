/*
 * Builds the Create sample window: a labelled name field on top, the SampleEditor filling the
 * middle, and Save and Exit below. The window's placement is read from settings on construction
 * and written back on every close. Save runs a chain of checks, each of which stops with the
 * window still open and the text kept. A blank name does nothing, a bad name, folder or write
 * error shows a message, and an existing name needs a Yes. Only a completed write records
 * savedName and accepts.
 */
#include "samples/CreateSampleDialog.h"

#include "desktop/shell/MessageBox.h"
#include "samples/SampleEditor.h"
#include "samples/SampleName.h"
#include "samples/SampleStore.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace quendry {

CreateSampleDialog::CreateSampleDialog(const SampleStore& store, SettingsStore& settings, QWidget* parent)
    : QDialog(parent)
    , m_store(store)
    , m_placement(settings, Setting::CreateSampleLeft, Setting::CreateSampleTop, Setting::CreateSampleWidth,
          Setting::CreateSampleHeight)
    , m_name(new QLineEdit(this))
    , m_editor(new SampleEditor(this))
{
    setObjectName(QStringLiteral("createSampleDialog"));
    setWindowTitle(QStringLiteral("Create sample"));

    auto* top = new QWidget(this);
    // The fixed 65-pixel top strip and 41-pixel bottom strip leave every change of window height
    // to the editor, which is added with stretch 1.
    top->setFixedHeight(65);
    auto* topLayout = new QVBoxLayout(top);
    topLayout->setContentsMargins(8, 8, 8, 8);
    auto* label = new QLabel(QStringLiteral("Sample name:"), top);
    m_name->setObjectName(QStringLiteral("nameEdit"));
    label->setBuddy(m_name);
    topLayout->addWidget(label);
    topLayout->addWidget(m_name);

    m_editor->setObjectName(QStringLiteral("sampleEditor"));
    m_editor->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_editor->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    auto* bottom = new QWidget(this);
    bottom->setFixedHeight(41);
    auto* bottomLayout = new QHBoxLayout(bottom);
    bottomLayout->setContentsMargins(8, 8, 8, 8);
    auto* saveButton = new QPushButton(QStringLiteral("Save"), bottom);
    saveButton->setObjectName(QStringLiteral("saveButton"));
    auto* exitButton = new QPushButton(QStringLiteral("Exit"), bottom);
    exitButton->setObjectName(QStringLiteral("exitButton"));
    for (QPushButton* button : {saveButton, exitButton}) {
        button->setFixedSize(75, 25);
        // With autoDefault off, neither button becomes the dialog's default for the Enter key.
        button->setAutoDefault(false);
    }
    bottomLayout->addWidget(saveButton);
    bottomLayout->addStretch(1);
    bottomLayout->addWidget(exitButton);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(top);
    layout->addWidget(m_editor, 1);
    layout->addWidget(bottom);

    connect(saveButton, &QPushButton::clicked, this, &CreateSampleDialog::save);
    connect(exitButton, &QPushButton::clicked, this, &QDialog::reject);

    m_placement.restore(*this, designPosition);
}

void CreateSampleDialog::save()
{
    // The trimmed name is both checked and stored; if it comes out empty, Save returns without any
    // message.
    const QString name = SampleName::trimmed(m_name->text());
    if (name.isEmpty())
        return;
    if (const auto problem = SampleName::problem(name)) {
        MessageBox::warning(this, *problem);
        return;
    }
    // The folder is ensured before the existence check and the replace question, so a folder error
    // stops the save before the user is asked anything.
    if (const auto error = m_store.ensureFolder()) {
        MessageBox::error(this, *error);
        return;
    }
    // Any answer other than Yes leaves the existing sample untouched and the dialog open.
    if (m_store.exists(name)
        && MessageBox::askYesNo(
               this, QStringLiteral("Sample with that name already exists. Replace?"), QStringLiteral("Question"))
            != MessageBox::Button::Yes) {
        return;
    }
    // A failed write keeps the window open with the text, so nothing the user typed is lost.
    if (const auto error = m_store.write(name, *m_editor->document())) {
        MessageBox::error(this, *error);
        return;
    }
    MessageBox::information(this, QStringLiteral("Saved successfully."));
    // savedName is set only here, after a successful write, so it stays empty when the window is
    // left by Exit.
    m_savedName = name;
    accept();
}

void CreateSampleDialog::done(int result)
{
    // Save, Exit, Escape and the title bar's close all end in done, so the placement is stored on
    // every close.
    m_placement.store(*this);
    QDialog::done(result);
}

} // namespace quendry
