#include "history/HistoryDialog.h"

#include "desktop/shell/MessageBox.h"
#include "history/HistoryList.h"

#include <QAction>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace quendry {
namespace {

// Each list item keeps the line's bytes as they are in the file, and where the line began.
constexpr int lineBytesRole = Qt::UserRole;
constexpr int lineOffsetRole = Qt::UserRole + 1;

} // namespace

HistoryDialog::HistoryDialog(HistoryFile file, SettingsStore& settings, QWidget* parent)
    : QDialog(parent)
    , m_file(std::move(file))
    , m_placement(settings, Setting::HistoryLeft, Setting::HistoryTop, Setting::HistoryWidth, Setting::HistoryHeight)
    , m_list(new HistoryList(this))
    , m_partNote(new QLabel(this))
    , m_deleteAction(new QAction(QStringLiteral("Delete"), this))
{
    setObjectName(QStringLiteral("historyDialog"));
    setWindowTitle(QStringLiteral("History"));
    setMinimumSize(minimumWidth, minimumHeight);

    m_list->setObjectName(QStringLiteral("historyList"));
    m_list->setContextMenuPolicy(Qt::CustomContextMenu);
    // Every line is one line of text: the list need not measure each of thousands.
    m_list->setUniformItemSizes(true);
    m_list->setAccessibleName(QStringLiteral("History"));
    m_deleteAction->setObjectName(QStringLiteral("deleteAction"));
    // The Delete key on the list does what the menu's "Delete" does.
    m_deleteAction->setShortcut(QKeySequence::Delete);
    m_deleteAction->setShortcutContext(Qt::WidgetShortcut);
    m_list->addAction(m_deleteAction);

    auto* bottom = new QWidget(this);
    auto* bottomLayout = new QHBoxLayout(bottom);
    bottomLayout->setContentsMargins(8, 6, 8, 6);
    auto* exitButton = new QPushButton(QStringLiteral("Exit"), bottom);
    exitButton->setObjectName(QStringLiteral("exitButton"));
    exitButton->setFixedSize(75, 22);
    exitButton->setAutoDefault(false);
    bottomLayout->addStretch(1);
    bottomLayout->addWidget(exitButton);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_partNote->setObjectName(QStringLiteral("partNote"));
    m_partNote->setWordWrap(true);
    m_partNote->setContentsMargins(6, 4, 6, 4);
    m_partNote->hide();
    layout->addWidget(m_partNote);
    layout->addWidget(m_list, 1);
    layout->addWidget(bottom);

    connect(m_list, &QWidget::customContextMenuRequested, this, &HistoryDialog::showContextMenu);
    connect(m_deleteAction, &QAction::triggered, this, &HistoryDialog::deleteSelectedLine);
    connect(exitButton, &QPushButton::clicked, this, &QDialog::reject);

    if (const auto error = reload())
        MessageBox::error(this, *error);
    m_list->setCurrentRow(-1);

    m_placement.restore(*this, std::nullopt);
    widenForLines();
}

void HistoryDialog::widenForLines()
{
    // The stored width (200 at first) cuts a line's date and percentage off: the window opens as
    // wide as its longest line, as far as the screen allows.
    const int lines = m_list->sizeHintForColumn(0);
    if (lines <= 0)
        return;
    const int frame = m_list->frameWidth() * 2 + m_list->verticalScrollBar()->sizeHint().width() + 8;
    const QRect available = screen() ? screen()->availableGeometry() : QRect(0, 0, 1024, 768);
    const int wanted = std::min(lines + frame, available.width() - 40);
    if (wanted <= width())
        return;
    const int grownBy = wanted - width();
    resize(wanted, height());
    // Widened about its centre, and kept on the screen.
    QPoint position(pos().x() - grownBy / 2, pos().y());
    position.setX(std::min(position.x(), available.right() - frameGeometry().width()));
    position.setX(std::max(position.x(), available.left()));
    move(position);
}

std::optional<QString> HistoryDialog::reload()
{
    const HistoryFile::Contents contents = m_file.readLast(HistoryFile::maxShownBytes, HistoryFile::maxShownLines);
    m_list->clear();
    for (qsizetype i = 0; i < contents.lines.size(); ++i) {
        auto* item = new QListWidgetItem(HistoryFile::decode(contents.lines.at(i)), m_list);
        item->setData(lineBytesRole, contents.lines.at(i));
        item->setData(lineOffsetRole, contents.offsets.at(i));
    }
    m_partNote->setText(QStringLiteral("The log is long: only its last %1 lines are shown. The older ones stay in %2.")
                            .arg(contents.lines.size())
                            .arg(QDir::toNativeSeparators(m_file.path())));
    m_partNote->setVisible(contents.partial);
    return contents.error;
}

void HistoryDialog::deleteSelectedLine()
{
    if (m_list->count() == 0)
        return;
    // The log is read again and only this line is taken out of it, so lines that were added
    // since the window opened stay; the list then shows the log as it is now.
    if (QListWidgetItem* selected = m_list->selectedItems().value(0)) {
        if (const auto error = m_file.removeLine(
                selected->data(lineBytesRole).toByteArray(), selected->data(lineOffsetRole).toLongLong())) {
            MessageBox::error(this, *error);
        } else if (const auto readError = reload()) {
            MessageBox::error(this, *readError);
        }
    }
    if (m_list->count() > 0)
        m_list->setCurrentRow(0);
}

void HistoryDialog::done(int result)
{
    m_placement.store(*this);
    QDialog::done(result);
}

void HistoryDialog::showContextMenu(const QPoint& position)
{
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction(m_deleteAction);
    menu->popup(m_list->viewport()->mapToGlobal(position));
}

} // namespace quendry
