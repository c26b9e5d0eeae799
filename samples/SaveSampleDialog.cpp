/*
 * A name field with Ok and Close buttons that saves the source document as a new sample through
 * SampleStore. save runs on Ok and checks in order: an empty trimmed name is ignored, a name
 * SampleName rejects gets a warning, then the folder is made sure of and a taken name refused,
 * each leaving the window open for another name. Only a failed write closes it, by reject; success
 * shows a message and accepts. done stores the position on every close.
 */
#include "samples/SaveSampleDialog.h"

#include "desktop/shell/MessageBox.h"
#include "samples/SampleName.h"
#include "samples/SampleStore.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace quendry {

SaveSampleDialog::SaveSampleDialog(
    const SampleStore& store, SettingsStore& settings, const QTextDocument& source, QWidget* parent)
    : QDialog(parent)
    , m_store(store)
    , m_source(source)
    , m_placement(settings, Setting::SaveSampleLeft, Setting::SaveSampleTop)
    , m_name(new QLineEdit(this))
{
    setObjectName(QStringLiteral("saveSampleDialog"));
    setWindowTitle(caption());

    m_name->setObjectName(QStringLiteral("nameEdit"));
    m_name->setFixedWidth(325);
    // The field has no label of its own to name it.
    m_name->setAccessibleName(QStringLiteral("Sample name"));

    auto* okButton = new QPushButton(QStringLiteral("Ok"), this);
    okButton->setObjectName(QStringLiteral("okButton"));
    // Default, so Enter in the name field runs save.
    okButton->setDefault(true);
    auto* closeButton = new QPushButton(QStringLiteral("Close"), this);
    closeButton->setObjectName(QStringLiteral("closeButton"));
    closeButton->setAutoDefault(false);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(okButton);
    buttons->addStretch(1);
    buttons->addWidget(closeButton);

    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(m_name);
    layout->addLayout(buttons);

    connect(okButton, &QPushButton::clicked, this, &SaveSampleDialog::save);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);

    m_placement.restore(*this, designPosition);
    // Focus starts in the name field so the user can type at once.
    m_name->setFocus();
}

void SaveSampleDialog::save()
{
    const QString name = SampleName::trimmed(m_name->text());
    if (name.isEmpty())
        return;
    if (const auto problem = SampleName::problem(name)) {
        MessageBox::warning(this, *problem);
        return;
    }
    if (const auto error = m_store.ensureFolder()) {
        MessageBox::error(this, *error);
        return;
    }
    // exists does not create the folder, so ensureFolder must come first.
    if (m_store.exists(name)) {
        MessageBox::information(this, QStringLiteral("Sample with that name already exists."));
        return;
    }
    if (const auto error = m_store.write(name, m_source)) {
        // The text is still in its pane; the reason helps the user choose what to do.
        MessageBox::error(this, QStringLiteral("Sample cannot be saved.\n\n") + *error);
        // After a failed write the window closes rather than waiting for another name.
        reject();
        return;
    }
    // Reached only after the write reported no error.
    MessageBox::information(this, QStringLiteral("Sample saved successfully."));
    accept();
}

void SaveSampleDialog::done(int result)
{
    m_placement.store(*this);
    QDialog::done(result);
}

} // namespace quendry
