/*
 * The Samples window: a toolbar of commands above a single-selection list of sample names, with a
 * Close button below. The list is filled from SampleStore::list by refreshList, which runs at
 * construction and again after an add or a rename, selecting the name the child dialog reports; a
 * delete drops its one row instead of reading the folder again. Edit, delete, rename and the two
 * paste commands act on the selected name, and a paste closes the window with accept once
 * SampleLibrary::putIntoPane succeeds. The geometry is restored at construction and stored in
 * done, which accept, reject and closing the window all reach.
 */
#include "samples/SamplesDialog.h"

#include "desktop/shell/MessageBox.h"
#include "samples/CreateSampleDialog.h"
#include "samples/EditSampleDialog.h"
#include "samples/RenameSampleDialog.h"
#include "samples/SampleLibrary.h"

#include <QAction>
#include <QDir>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

namespace quendry {
namespace {

// Uses the theme icon of that name, or the style's standard icon when the theme has none; the hint
// is both the action's text and its tooltip.
QAction* addTool(QToolBar* toolbar, const char* themeIcon, QStyle::StandardPixmap fallback, const QString& hint,
    const QString& objectName)
{
    const QIcon icon = QIcon::fromTheme(QString::fromLatin1(themeIcon), toolbar->style()->standardIcon(fallback));
    QAction* action = toolbar->addAction(icon, hint);
    action->setToolTip(hint);
    action->setObjectName(objectName);
    return action;
}

} // namespace

SamplesDialog::SamplesDialog(SampleLibrary& library, QWidget* parent)
    : QDialog(parent)
    , m_library(library)
    , m_placement(
          library.settings(), Setting::SamplesLeft, Setting::SamplesTop, Setting::SamplesWidth, Setting::SamplesHeight)
    , m_list(new QListWidget(this))
{
    setObjectName(QStringLiteral("samplesDialog"));
    setWindowTitle(QStringLiteral("Samples"));
    setMinimumSize(minimumWidth, minimumHeight);

    auto* toolbar = new QToolBar(this);
    toolbar->setObjectName(QStringLiteral("samplesToolbar"));
    toolbar->setIconSize(QSize(16, 16));
    QAction* add
        = addTool(toolbar, "document-new", QStyle::SP_FileIcon, QStringLiteral("Add"), QStringLiteral("addAction"));
    QAction* edit = addTool(toolbar, "document-edit", QStyle::SP_FileDialogDetailedView, QStringLiteral("Edit"),
        QStringLiteral("editAction"));
    QAction* remove = addTool(
        toolbar, "edit-delete", QStyle::SP_TrashIcon, QStringLiteral("Delete"), QStringLiteral("deleteAction"));
    QAction* rename = addTool(toolbar, "edit-rename", QStyle::SP_FileDialogContentsView, QStringLiteral("Rename"),
        QStringLiteral("renameAction"));
    rename->setShortcut(QKeySequence(Qt::Key_F2));
    // A fixed 48-pixel spacer separates the sample commands from the two paste commands.
    auto* gap = new QWidget(toolbar);
    gap->setFixedWidth(48);
    toolbar->addWidget(gap);
    QAction* upper = addTool(toolbar, "go-up", QStyle::SP_ArrowUp, QStringLiteral("Paste it into the upper window"),
        QStringLiteral("pasteUpperAction"));
    QAction* lower = addTool(toolbar, "go-down", QStyle::SP_ArrowDown, QStringLiteral("Paste it into the lower window"),
        QStringLiteral("pasteLowerAction"));

    upper->setShortcut(pasteUpperKey());
    lower->setShortcut(pasteLowerKey());
    // The spacer's action has no text, so the empty-text test keeps it out of the Tab order along
    // with separators and actions without a widget.
    for (QAction* action : toolbar->actions()) {
        QWidget* button = toolbar->widgetForAction(action);
        if (!button || action->isSeparator() || action->text().isEmpty())
            continue;
        // Reached with Tab; the key, where the command has one, is told to screen readers.
        button->setFocusPolicy(Qt::TabFocus);
        if (!action->shortcut().isEmpty())
            button->setAccessibleDescription(action->shortcut().toString(QKeySequence::NativeText));
    }

    m_list->setObjectName(QStringLiteral("sampleList"));
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setAccessibleName(QStringLiteral("Samples"));
    // Lets eventFilter take Enter on the list before the list handles it.
    m_list->installEventFilter(this);
    // Tab follows the window from top to bottom: the toolbar, the list, "Close".
    setTabOrder(toolbar->widgetForAction(lower), m_list);

    auto* bottom = new QWidget(this);
    bottom->setFixedHeight(41);
    auto* bottomLayout = new QHBoxLayout(bottom);
    bottomLayout->setContentsMargins(8, 8, 8, 8);
    auto* close = new QPushButton(QStringLiteral("Close"), bottom);
    close->setObjectName(QStringLiteral("closeButton"));
    close->setFixedSize(82, 25);
    // Not auto-default, so the button does not become the dialog's default when focused, leaving
    // Enter to the list's edit command.
    close->setAutoDefault(false);
    bottomLayout->addStretch(1);
    bottomLayout->addWidget(close);
    setTabOrder(m_list, close);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(toolbar);
    layout->addWidget(m_list, 1);
    layout->addWidget(bottom);

    connect(add, &QAction::triggered, this, &SamplesDialog::addSample);
    connect(edit, &QAction::triggered, this, &SamplesDialog::editSample);
    connect(m_list, &QListWidget::itemDoubleClicked, this, &SamplesDialog::editSample);
    connect(remove, &QAction::triggered, this, &SamplesDialog::deleteSample);
    connect(rename, &QAction::triggered, this, &SamplesDialog::renameSample);
    connect(upper, &QAction::triggered, this, &SamplesDialog::pasteIntoUpperPane);
    connect(lower, &QAction::triggered, this, &SamplesDialog::pasteIntoLowerPane);
    // Close only rejects; done still stores the placement on this path.
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    m_placement.restore(*this, designPosition);
    refreshList();
}

// SingleSelection allows at most one selected item, so the first is the only one.
QString SamplesDialog::selectedName() const
{
    const QList<QListWidgetItem*> selected = m_list->selectedItems();
    return selected.isEmpty() ? QString() : selected.first()->text();
}

// The list is read again only when the child dialog is accepted, and the new sample it reports is
// then selected; a cancelled dialog leaves the list as it was.
void SamplesDialog::addSample()
{
    CreateSampleDialog dialog(m_library.store(), m_library.settings(), this);
    if (dialog.exec() == QDialog::Accepted)
        refreshList(dialog.savedName());
}

// With no selection this returns silently, unlike delete and rename, which ask the user to select
// a sample.
void SamplesDialog::editSample()
{
    const QString name = selectedName();
    if (name.isEmpty())
        return;
    const SampleStore& store = m_library.store();
    if (const auto error = store.ensureFolder()) {
        MessageBox::error(this, *error);
        return;
    }
    // A name can be listed while its file is gone, e.g. deleted outside the program since the last
    // refresh; the list is not read again here.
    if (!store.exists(name)) {
        MessageBox::error(this,
            QStringLiteral("The sample file %1 does not exist.").arg(QDir::toNativeSeparators(store.filePath(name))));
        return;
    }
    EditSampleDialog dialog(store, m_library.settings(), name, this);
    if (const auto error = dialog.load()) {
        MessageBox::error(this, *error);
        return;
    }
    // The edit dialog's result is not used and the list is not read again afterwards.
    dialog.exec();
}

void SamplesDialog::deleteSample()
{
    QListWidgetItem* item = m_list->selectedItems().value(0);
    if (!item) {
        MessageBox::information(this, QStringLiteral("Please select a sample."));
        return;
    }
    const QString name = item->text();
    const QString question = QStringLiteral("Are you sure you wont to delete sample - ") + name + QStringLiteral("?");
    if (MessageBox::askYesNo(this, question, QStringLiteral("Delete")) != MessageBox::Button::Yes)
        return;
    if (const auto error = m_library.store().remove(name)) {
        // The name stays listed: the file is still there.
        MessageBox::error(this, *error);
        return;
    }
    // takeItem detaches the row and hands it to the caller, so delete frees it; e.g. deleting one
    // of three names leaves two, with row 0 selected so the next command has a selection.
    delete m_list->takeItem(m_list->row(item));
    if (m_list->count() > 0)
        m_list->setCurrentRow(0);
}

void SamplesDialog::renameSample()
{
    const QString name = selectedName();
    if (name.isEmpty()) {
        MessageBox::information(this, QStringLiteral("Please select a sample."));
        return;
    }
    RenameSampleDialog dialog(m_library, name, this);
    // Reads the folder again and selects the name the rename dialog ends with.
    if (dialog.exec() == QDialog::Accepted)
        refreshList(dialog.currentName());
}

void SamplesDialog::pasteIntoUpperPane()
{
    pasteInto(Pane::Upper);
}

void SamplesDialog::pasteIntoLowerPane()
{
    pasteInto(Pane::Lower);
}

bool SamplesDialog::eventFilter(QObject* watched, QEvent* event)
{
    // Enter on a name does what a double-click does.
    if (watched == m_list && event->type() == QEvent::KeyPress) {
        const auto* keyEvent = static_cast<QKeyEvent*>(event);
        const bool enter = keyEvent->key() == Qt::Key_Return || keyEvent->key() == Qt::Key_Enter;
        // KeypadModifier is masked out so the keypad's Enter counts like Return, while Ctrl, Shift
        // or Alt with Enter pass through; returning true keeps the list from also handling the
        // key.
        if (enter && (keyEvent->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            editSample();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void SamplesDialog::done(int result)
{
    // Stores the geometry before the base class hides the window.
    m_placement.store(*this);
    QDialog::done(result);
}

void SamplesDialog::refreshList(const QString& name)
{
    // Cleared first so the rows are exactly the folder's current names.
    m_list->clear();
    const SampleStore::Listing listing = m_library.store().list();
    // A listing error is shown but the names that were listed are still added.
    if (listing.error)
        MessageBox::error(this, *listing.error);
    m_list->addItems(listing.names);
    if (m_list->count() == 0)
        return;
    const QList<QListWidgetItem*> matches
        = name.isEmpty() ? QList<QListWidgetItem*>() : m_list->findItems(name, Qt::MatchExactly);
    if (matches.isEmpty())
        m_list->setCurrentRow(0);
    else
        m_list->setCurrentItem(matches.first());
}

void SamplesDialog::pasteInto(Pane pane)
{
    const QString name = selectedName();
    if (name.isEmpty())
        return;
    // Only a successful paste closes the window; otherwise it stays open on the same selection.
    if (m_library.putIntoPane(name, pane, this))
        accept();
}

} // namespace quendry
