/*
 * Ranks the upper pane's text against every sample on a background RankingTask and shows the
 * results in a sortable four-column table. rank reads the pieces choice, saves it to settings,
 * clears the table and starts the task, with a poll timer feeding the progress strip.
 * rankingFinished stops both, then either reports a failure or a refusal of the questioned text,
 * or hands the rows to showRows. showRows keeps the rows and their places, which csvText, tabText
 * and chooseRow look up through each row's stored index, whatever column the user has sorted by.
 * Choosing a row records the sample name and piece size, then accepts.
 */
#include "samples/RankingDialog.h"

#include "analysis/estimate/SameWriterEstimate.h"
#include "desktop/settings/SettingsStore.h"
#include "desktop/shell/FileDialogs.h"
#include "desktop/shell/MessageBox.h"
#include "desktop/storage/FileWriter.h"
#include "files/Csv.h"
#include "files/NumberText.h"
#include "files/Ranking.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace quendry {
namespace {

// Table column indexes, in the order of the header labels set in the constructor.
enum Column { SampleColumn, PercentColumn, EstimateColumn, RefusalColumn };

// Sorts by a number kept beside the shown text (a refused or unreadable sample sorts below 0%);
// equal numbers go by the sample list's order when sorted from the highest, as the ranking is.
class RankItem : public QTableWidgetItem {
public:
    RankItem(const QString& text, double key, int listIndex)
        : QTableWidgetItem(text)
        , m_key(key)
        , m_listIndex(listIndex)
    {
    }
    // With equal keys, the higher list index counts as smaller, so a descending sort lists the
    // earlier sample first. For example, with two equal keys at list indexes 2 and 5, 5 < 2 holds,
    // so index 2 is shown above 5. Items of any other type fall back to Qt's text comparison.
    bool operator<(const QTableWidgetItem& other) const override
    {
        const auto* rank = dynamic_cast<const RankItem*>(&other);
        if (!rank)
            return QTableWidgetItem::operator<(other);
        if (m_key != rank->m_key)
            return m_key < rank->m_key;
        return m_listIndex > rank->m_listIndex;
    }

private:
    // The name column keys by row number, the percentage column by raw score (or -1), and the
    // estimate column by minus the rank position.
    double m_key;
    int m_listIndex;
};

QString percentText(double percent)
{
    // formatPercent gives the number and the percent sign is appended here.
    return QString::fromStdString(formatPercent(percent)) + QLatin1Char('%');
}

} // namespace

RankingDialog::RankingDialog(const Analyzer& analyzer, std::string questionedText, const QString& questionedName,
    std::vector<RankingTask::Sample> samples, std::filesystem::path dictionaryPath, ProgressStrip progress,
    SettingsStore& settings, QWidget* parent)
    : QDialog(parent)
    , m_analyzer(analyzer)
    , m_questioned(std::move(questionedText))
    , m_samples(std::move(samples))
    , m_dictionaryPath(std::move(dictionaryPath))
    , m_progress(progress)
    , m_settings(settings)
{
    setObjectName(QStringLiteral("rankingDialog"));
    setWindowTitle(QStringLiteral("Rank against samples"));
    setModal(true);
    resize(560, 420);

    auto* layout = new QVBoxLayout(this);
    m_questionedLabel = new QLabel(this);
    m_questionedLabel->setObjectName(QStringLiteral("questionedLabel"));
    m_questionedLabel->setWordWrap(true);
    // Plain-text format shows a sample name that contains markup as typed, not rendered as rich
    // text.
    m_questionedLabel->setTextFormat(Qt::PlainText);
    m_questionedLabel->setText(questionedName.isEmpty()
            ? QStringLiteral("Ranked: the text typed or pasted into the upper pane.")
            : QStringLiteral("Ranked: \"%1\", the text in the upper pane.").arg(questionedName));
    layout->addWidget(m_questionedLabel);
    auto* choice = new QHBoxLayout;
    m_inPieces = new QCheckBox(QStringLiteral("Compare in pieces of"), this);
    m_inPieces->setObjectName(QStringLiteral("piecesCheck"));
    m_inPieces->setToolTip(QStringLiteral(
        "Long texts are cut into pieces of about this many words, at sentence ends; every piece of one text is "
        "compared with every piece of the other (at most 100 pairs) and the median percentage is shown."));
    m_pieceWords = new QSpinBox(this);
    m_pieceWords->setObjectName(QStringLiteral("pieceWordsBox"));
    m_pieceWords->setRange(20, 100000);
    m_pieceWords->setSuffix(QStringLiteral(" words"));
    m_pieceWords->setAccessibleName(QStringLiteral("Words in a piece"));
    // As the ranking was last run.
    m_inPieces->setChecked(m_settings.isOnOrDefault(Setting::RankInPieces));
    const int storedWords = m_settings.numberOrDefault(Setting::RankPieceWords);
    // A stored size outside 20 to 100000 falls back to defaultPieceWords rather than being
    // clamped; a stored 5, for example, becomes the default and not 20.
    m_pieceWords->setValue(storedWords >= m_pieceWords->minimum() && storedWords <= m_pieceWords->maximum()
            ? storedWords
            : defaultPieceWords);
    m_rankButton = new QPushButton(QStringLiteral("Rank again"), this);
    m_rankButton->setObjectName(QStringLiteral("rankAgainButton"));
    // Enter in the table chooses a sample; it never ranks again.
    m_rankButton->setAutoDefault(false);
    choice->addWidget(m_inPieces);
    choice->addWidget(m_pieceWords);
    choice->addStretch(1);
    choice->addWidget(m_rankButton);
    layout->addLayout(choice);

    m_table = new QTableWidget(0, 4, this);
    m_table->setObjectName(QStringLiteral("rankingTable"));
    m_table->setHorizontalHeaderLabels({QStringLiteral("Sample"), QStringLiteral("Percentage"),
        QString::fromUtf8(sameWriterEstimateName.data(), static_cast<qsizetype>(sameWriterEstimateName.size())),
        QStringLiteral("Refusal")});
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->setToolTip(
        QStringLiteral("Double-click a sample, or press Enter on it, to put it into the lower pane and compare."));
    m_table->setAccessibleName(QStringLiteral("Ranking"));
    // Tab leaves the table for the buttons below it instead of going from cell to cell.
    m_table->setTabKeyNavigation(false);
    // Installing the filter lets eventFilter turn Enter in the table into choosing the current
    // row.
    m_table->installEventFilter(this);
    layout->addWidget(m_table, 1);

    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("rankingStatus"));
    m_status->setWordWrap(true);
    layout->addWidget(m_status);

    auto* buttons = new QHBoxLayout;
    m_copyButton = new QPushButton(QStringLiteral("Copy"), this);
    m_copyButton->setObjectName(QStringLiteral("copyButton"));
    m_saveButton = new QPushButton(QStringLiteral("Save as CSV..."), this);
    m_saveButton->setObjectName(QStringLiteral("saveCsvButton"));
    m_cancelButton = new QPushButton(QStringLiteral("Cancel"), this);
    m_cancelButton->setObjectName(QStringLiteral("cancelButton"));
    auto* closeButton = new QPushButton(QStringLiteral("Close"), this);
    closeButton->setObjectName(QStringLiteral("closeButton"));
    buttons->addWidget(m_copyButton);
    buttons->addWidget(m_saveButton);
    buttons->addStretch(1);
    buttons->addWidget(m_cancelButton);
    buttons->addWidget(closeButton);
    layout->addLayout(buttons);

    m_pollTimer.setInterval(progressPollMs);
    // The timer only reads the task's done count; the end of the run arrives separately through
    // RankingTask::finished.
    connect(&m_pollTimer, &QTimer::timeout, this, &RankingDialog::poll);
    connect(&m_task, &RankingTask::finished, this, &RankingDialog::rankingFinished);
    connect(m_rankButton, &QPushButton::clicked, this, &RankingDialog::rank);
    connect(m_cancelButton, &QPushButton::clicked, this, &RankingDialog::cancelRanking);
    connect(m_copyButton, &QPushButton::clicked, this, &RankingDialog::copyTable);
    connect(m_saveButton, &QPushButton::clicked, this, &RankingDialog::saveTable);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_table, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { chooseRow(row); });

    // The first ranking starts as the window is built, using the pieces choice restored from
    // settings.
    rank();
}

RankingDialog::~RankingDialog()
{
    // Stops any running task as the dialog is destroyed; done does the same when the window
    // closes.
    m_task.cancel();
}

void RankingDialog::rank()
{
    // A click while a task runs does nothing, and the button is disabled during a run anyway.
    if (m_task.isRunning())
        return;
    // 0 means whole texts. The size is fixed here for this run, so later changes to the box do not
    // alter how showRows, csvText or chooseRow read this run's results.
    m_pieceWordsOfRun = m_inPieces->isChecked() ? m_pieceWords->value() : 0;
    m_settings.setOn(Setting::RankInPieces, m_inPieces->isChecked());
    // The box's value is stored even when pieces are off, so the next dialog shows it again.
    m_settings.setNumber(Setting::RankPieceWords, m_pieceWords->value());
    m_table->setRowCount(0);
    m_status->setText(QStringLiteral("Comparing with %1 samples...").arg(m_samples.size()));
    m_rankButton->setEnabled(false);
    m_cancelButton->setEnabled(true);
    m_copyButton->setEnabled(false);
    m_saveButton->setEnabled(false);
    // With no samples, the strip still begins with a total of 1.
    m_progress.begin(std::max(1, static_cast<int>(m_samples.size())));
    m_task.start(m_analyzer, m_questioned, m_samples, m_dictionaryPath, m_pieceWordsOfRun);
    m_pollTimer.start();
}

void RankingDialog::cancelRanking()
{
    m_task.cancel();
}

void RankingDialog::poll()
{
    // Called every progressPollMs while the task works; it moves the strip to the count of samples
    // done so far.
    m_progress.advance(m_task.done());
}

void RankingDialog::rankingFinished()
{
    m_pollTimer.stop();
    m_progress.end();
    m_rankButton->setEnabled(true);
    m_cancelButton->setEnabled(false);
    const RankingTask::Result result = m_task.takeResult();
    // On failure the table stays empty, as rank cleared it, and Copy and Save stay disabled.
    if (!result.failure.isEmpty()) {
        m_status->setText(QStringLiteral("The ranking failed: ") + result.failure);
        MessageBox::error(this, m_status->text());
        return;
    }
    // A refused questioned text leaves the table empty. TooSmall maps to the first-text-too-small
    // reason and any other refusal to not-English.
    if (result.questionedRefusal != TextRefusal::None) {
        // Worded as "Analyze" words it: the upper pane holds the first text.
        const Refusal refusal{result.questionedRefusal == TextRefusal::TooSmall ? RefusalReason::FirstTextTooSmall
                                                                                : RefusalReason::FirstTextNotEnglish};
        const QString message
            = QString::fromUtf8(refusal.message().data(), static_cast<qsizetype>(refusal.message().size()));
        m_status->setText(message);
        MessageBox::warning(this, message);
        return;
    }
    showRows(result.rows);
    const int total = static_cast<int>(m_samples.size());
    const int ranked = static_cast<int>(result.rows.size());
    // A cancelled run shows only the rows that finished, for example "Cancelled: 12 of 40 samples
    // compared".
    m_status->setText(result.cancelled
            ? QStringLiteral("Cancelled: %1 of %2 samples compared; the list is incomplete.").arg(ranked).arg(total)
            : QStringLiteral("Compared with %1 samples. Double-click a sample to put it into the lower pane and "
                             "compare.")
                  .arg(ranked));
    // Copy and Save are enabled only when at least one row came back, whether the run was
    // cancelled or not.
    m_copyButton->setEnabled(ranked > 0);
    m_saveButton->setEnabled(ranked > 0);
}

void RankingDialog::showRows(const std::vector<RankingTask::Row>& rows)
{
    // Kept by list index; each name item carries that index in Qt::UserRole so later lookups
    // survive any sorting of the table.
    m_rows = rows;
    // The ranking's order, as quendry-cli rank orders: by the same-writer estimate, then the
    // rules' score, then the name; refused and unreadable samples have no place.
    std::vector<std::string> names;
    for (const RankingTask::Row& row : rows)
        names.push_back(row.name.toStdString());
    const auto ranked = [&](std::size_t i) {
        return RankedText{names[i], &rows[i].score, rows[i].estimate, rows[i].unreadable.has_value()};
    };
    std::vector<std::size_t> order(rows.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    // stable_sort keeps the list order among rows that rankedBefore finds equal.
    std::stable_sort(
        order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return rankedBefore(ranked(a), ranked(b)); });
    std::vector<int> position(rows.size());
    // position is each row's place in the full order, refused rows included. m_places numbers only
    // readable, accepted rows from 1 and leaves 0 for the rest, so the order A, refused B, C gives
    // places 1, 0, 2.
    m_places.assign(rows.size(), 0);
    int place = 0;
    for (std::size_t at = 0; at < order.size(); ++at) {
        const std::size_t i = order[at];
        position[i] = static_cast<int>(at);
        if (!rows[i].unreadable && !rows[i].score.refusal)
            m_places[i] = ++place;
    }

    // Sorting is off while items are set, so rows cannot move under the row numbers being filled.
    m_table->setSortingEnabled(false);
    m_table->setRowCount(static_cast<int>(rows.size()));
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        const RankingTask::Row& row = rows[static_cast<std::size_t>(i)];
        QString percent;
        QString refusal;
        // -1 sorts refused and unreadable rows below any percentage in the percentage column.
        double key = -1.0;
        if (row.unreadable) {
            refusal = QStringLiteral("Cannot read the sample: ") + *row.unreadable;
        } else if (row.score.refusal) {
            const std::string_view message = row.score.refusal->message();
            refusal = QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size()));
        } else {
            // The column sorts by the raw score, not by the rounded text shown.
            key = rawScore(row.score);
            percent = percentText(row.score.percent);
            // For a run in pieces, the lowest and highest piece-pair percentages follow the median
            // in brackets.
            if (m_pieceWordsOfRun > 0) {
                percent
                    += QStringLiteral(" (%1 to %2)").arg(percentText(row.score.lowest), percentText(row.score.highest));
            }
        }
        // The rows come in the sample list's order, so equal percentages stay in name order.
        auto* nameItem = new RankItem(row.name, i, i);
        nameItem->setData(Qt::UserRole, i);
        m_table->setItem(i, SampleColumn, nameItem);
        m_table->setItem(i, PercentColumn, new RankItem(percent, key, i));
        // A row with an estimate shows it, and a readable, accepted row without one shows "cannot
        // tell". Refused or unreadable rows stay blank.
        const QString estimate = row.estimate ? QString::fromStdString(formatProbability(*row.estimate))
            : refusal.isEmpty()               ? QStringLiteral("cannot tell")
                                              : QString();
        // Minus the rank position makes a descending sort of this column give the ranking order,
        // with position 0 on top.
        m_table->setItem(i, EstimateColumn, new RankItem(estimate, -position[static_cast<std::size_t>(i)], i));
        m_table->setItem(i, RefusalColumn, new QTableWidgetItem(refusal));
    }
    m_table->setSortingEnabled(true);
    // The table opens in ranking order, and the user may re-sort it by any column afterwards.
    m_table->sortByColumn(EstimateColumn, Qt::DescendingOrder);
    m_table->resizeColumnToContents(SampleColumn);
    m_table->resizeColumnToContents(PercentColumn);
    m_table->resizeColumnToContents(EstimateColumn);
}

QString RankingDialog::csvText() const
{
    const bool inPieces = m_pieceWordsOfRun > 0;
    std::string csv = rankingCsvHeader(inPieces);
    for (int row = 0; row < m_table->rowCount(); ++row) {
        // Rows are written in the table's current display order, while each row's data comes from
        // m_rows through its stored index.
        const auto index = static_cast<std::size_t>(m_table->item(row, SampleColumn)->data(Qt::UserRole).toInt());
        const RankingTask::Row& ranked = m_rows[index];
        const std::string unreadable = ranked.unreadable
            ? (QStringLiteral("Cannot read the sample: ") + *ranked.unreadable).toStdString()
            : std::string();
        // Rows with no rank are passed a place of 0.
        csv += rankingCsvLine(
            m_places[index], ranked.name.toStdString(), ranked.score, inPieces, ranked.estimate, unreadable);
    }
    return QString::fromStdString(csv);
}

std::optional<QString> RankingDialog::saveCsv(const QString& path) const
{
    // The whole CSV is written as UTF-8, and a failure reason becomes a message naming the path.
    if (auto reason = FileWriter::replace(path, csvText().toUtf8()))
        return FileWriter::cannotWrite(path, *reason);
    return std::nullopt;
}

QString RankingDialog::tabText() const
{
    // Tabs and line breaks inside a field would start a new cell or row; they become spaces.
    const auto field = [](QString text) {
        text.replace(QLatin1Char('\t'), QLatin1Char(' '));
        text.replace(QLatin1Char('\n'), QLatin1Char(' '));
        text.remove(QLatin1Char('\r'));
        return text;
    };
    // The clipboard text holds Rank, Sample, Percentage and Refusal; the estimate column is left
    // out.
    QStringList lines{QStringLiteral("Rank\tSample\tPercentage\tRefusal")};
    for (int row = 0; row < m_table->rowCount(); ++row) {
        const auto index = static_cast<std::size_t>(m_table->item(row, SampleColumn)->data(Qt::UserRole).toInt());
        const int place = m_places[index];
        // Unranked rows get an empty first cell.
        QStringList cells{place > 0 ? QString::number(place) : QString()};
        for (const int column : {SampleColumn, PercentColumn, RefusalColumn})
            cells.append(field(m_table->item(row, column)->text()));
        lines.append(cells.join(QLatin1Char('\t')));
    }
    // The text ends with a line break, so the last row is terminated too.
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

void RankingDialog::copyTable() const
{
    QApplication::clipboard()->setText(tabText());
}

bool RankingDialog::eventFilter(QObject* watched, QEvent* event)
{
    // Enter on a row does what a double-click does.
    if (watched == m_table && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // Keypad Enter carries KeypadModifier, which is masked off. Enter with Shift, Ctrl or Alt
        // passes on to the table.
        if (enter && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            chooseRow(m_table->currentRow());
            // Returning true keeps the table from also handling the key.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void RankingDialog::saveTable()
{
    const QString path = FileDialogs::saveFileName(this, QStringLiteral("Save the ranking"),
        QStringLiteral("CSV files (*.csv);;All files (*)"), FileDialogs::Kind::Ranking);
    // An empty path returns without writing anything.
    if (path.isEmpty())
        return;
    if (const auto error = saveCsv(path))
        MessageBox::error(this, *error);
}

void RankingDialog::chooseRow(int row)
{
    // Choosing is ignored while a ranking runs, when the table has been emptied. Row -1 comes from
    // Enter with no current row.
    if (m_task.isRunning() || row < 0 || row >= m_table->rowCount())
        return;
    m_chosen = m_table->item(row, SampleColumn)->text();
    m_chosenPieceWords = 0;
    const auto index = static_cast<std::size_t>(m_table->item(row, SampleColumn)->data(Qt::UserRole).toInt());
    // The piece size is passed on only for a ranked row of a run in pieces; refused or unreadable
    // rows leave it 0.
    if (m_pieceWordsOfRun > 0 && index < m_rows.size() && !m_rows[index].unreadable && !m_rows[index].score.refusal)
        m_chosenPieceWords = m_pieceWordsOfRun;
    accept();
}

void RankingDialog::done(int result)
{
    // The worker stops before the window goes; what it was doing is dropped.
    m_task.cancel();
    m_pollTimer.stop();
    // The strip is ended here only while the task still reports running, since rankingFinished
    // ends it otherwise.
    if (m_task.isRunning())
        m_progress.end();
    QDialog::done(result);
}

} // namespace quendry
