/*
 * A small modal dialog that renames one library sample. The name is edited in place and checked
 * with SampleName, and the rename goes through SampleLibrary so that any pane remembered as
 * holding the sample follows the new name.
 */
#include "samples/RenameSampleDialog.h"

#include "desktop/shell/MessageBox.h"
#include "samples/SampleLibrary.h"
#include "samples/SampleName.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace quendry {

RenameSampleDialog::RenameSampleDialog(SampleLibrary& library, const QString& name, QWidget* parent)
    : QDialog(parent)
    , m_library(library)
    , m_name(name)
    , m_edit(new QLineEdit(name, this))
{
    setObjectName(QStringLiteral("renameSampleDialog"));
    setWindowTitle(QStringLiteral("Rename sample"));
    m_edit->setObjectName(QStringLiteral("nameEdit"));
    m_edit->setMinimumWidth(325);
    // Selected so that typing replaces the old name at once.
    m_edit->selectAll();

    auto* label = new QLabel(QStringLiteral("New name:"), this);
    label->setBuddy(m_edit);
    auto* okButton = new QPushButton(QStringLiteral("Ok"), this);
    okButton->setObjectName(QStringLiteral("okButton"));
    okButton->setDefault(true);
    auto* closeButton = new QPushButton(QStringLiteral("Close"), this);
    closeButton->setObjectName(QStringLiteral("closeButton"));
    // Enter triggers Ok, and Close never becomes the default when it takes focus.
    closeButton->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(okButton);
    buttons->addStretch(1);
    buttons->addWidget(closeButton);

    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(label);
    layout->addWidget(m_edit);
    layout->addLayout(buttons);

    connect(okButton, &QPushButton::clicked, this, &RenameSampleDialog::rename);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);
    m_edit->setFocus();
}

void RenameSampleDialog::rename()
{
    // The name is trimmed before it is compared, so "Notes " for a sample named "Notes" counts as
    // unchanged and just closes the dialog. An empty name leaves the dialog open without a
    // message.
    const QString name = SampleName::trimmed(m_edit->text());
    if (name.isEmpty())
        return;
    if (name == m_name) {
        reject();
        return;
    }
    // After a bad name or a failed rename the dialog stays open for another try.
    if (const auto problem = SampleName::problem(name)) {
        MessageBox::warning(this, *problem);
        return;
    }
    if (const auto error = m_library.renameSample(m_name, name)) {
        MessageBox::error(this, *error);
        return;
    }
    m_name = name;
    accept();
}

} // namespace quendry
