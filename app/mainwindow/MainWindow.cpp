/*
 * Builds and runs the application's main window: two text panes in a vertical splitter between a
 * left column of commands and a right column with Analyze, Save report and Exit, above a details
 * area, a result strip and a progress strip. The constructor builds the widgets first, hands the
 * strips, gauge and picture to an AnalysisRun, and then restores placement, theme, colours and the
 * stored pane texts. Only after that does it connect the panes' edits to panesChanged. The run's
 * completed and finished signals show the result and re-enable the buttons, and any later edit
 * marks that result stale. A timer saves changed panes, and closing stores the window state and
 * both panes, but waits while a run is going.
 */
#include "app/mainwindow/MainWindow.h"

#include "app/mainwindow/AnalysisRun.h"
#include "app/mainwindow/ResultDetails.h"
#include "app/mainwindow/ResultExplanation.h"
#include "app/mainwindow/ResultGauge.h"
#include "app/mainwindow/StatusPicture.h"
#include "app/mainwindow/StoredPane.h"
#include "app/mainwindow/TextPane.h"
#include "app/mainwindow/ThemeManager.h"
#include "app/settings/SettingsDialog.h"
#include "desktop/documents/PaneFile.h"
#include "desktop/documents/PaneText.h"
#include "desktop/settings/ColorValue.h"
#include "desktop/settings/SettingsStore.h"
#include "desktop/shell/DesktopOpener.h"
#include "desktop/shell/MessageBox.h"
#include "desktop/shell/WindowPlacement.h"
#include "files/Ranking.h"
#include "report/ComparisonReport.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSplitter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <QTimer>
#include <QVBoxLayout>
#include <utility>

#include <algorithm>
#include <filesystem>

namespace quendry {
namespace {

// The button has no parent until a layout adopts it; its fixed size keeps the 130-pixel columns
// aligned.
QPushButton* makeButton(const QString& caption, const QString& objectName, QSize size)
{
    auto* button = new QPushButton(caption);
    button->setObjectName(objectName);
    button->setFixedSize(size);
    return button;
}

// "Analyze (Ctrl+Return, F5)": the command and its keys as the desktop writes them.
QString withKeys(const QString& command, const QList<QKeySequence>& keys)
{
    QStringList names;
    // NativeText writes each key in the platform's own notation, so the tooltip matches what the
    // desktop shows in menus.
    for (const QKeySequence& key : keys)
        names.append(key.toString(QKeySequence::NativeText));
    return QStringLiteral("%1 (%2)").arg(command, names.join(QStringLiteral(", ")));
}

// The action is owned by the window and added to it, and WindowShortcut makes its keys work
// wherever the focus is inside the window, the pane editors included.
QAction* addWindowAction(
    QWidget* window, const QString& text, const QString& objectName, const QList<QKeySequence>& keys)
{
    auto* action = new QAction(text, window);
    action->setObjectName(objectName);
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    window->addAction(action);
    return action;
}

// Index into m_storedPanes: Upper is 0 and every other value is 1, matching the order in which the
// constructor creates the Top and Bottom files.
int paneIndex(Pane which)
{
    return which == Pane::Upper ? 0 : 1;
}

} // namespace

// m_storedPanes is declared after m_files, so its initialiser reads the member m_files, which
// already holds the moved-in locations, not the moved-from parameter.
MainWindow::MainWindow(SettingsStore& settings, FileLocations files, const Analyzer& analyzer, QWidget* parent)
    : QMainWindow(parent)
    , m_settings(settings)
    , m_files(std::move(files))
    , m_themes(std::make_unique<ThemeManager>())
    , m_storedPanes{std::make_unique<StoredPane>(m_files.userFolder().filePath(upperPaneFileName())),
          std::make_unique<StoredPane>(m_files.userFolder().filePath(lowerPaneFileName()))}
{
    setObjectName(QStringLiteral("mainWindow"));
    setWindowTitle(caption());
    QFont windowFont(QStringLiteral("Verdana"));
    windowFont.setPixelSize(11);
    setFont(windowFont);
    setMinimumSize(minimumWidth, minimumHeight);

    // Must come before AnalysisRun is created and before restorePlacement: both use widget
    // pointers and the splitter that exist only after this call.
    buildWidgets();
    m_run = new AnalysisRun(analyzer, {m_progressStrip, m_progressBar, m_resultStrip, m_gauge, m_picture, this}, this);
    connect(m_run, &AnalysisRun::completed, this, &MainWindow::comparisonCompleted);
    connect(m_run, &AnalysisRun::finished, this, &MainWindow::runFinished);

    restorePlacement();
    // Both strips stay hidden until a run shows them; the progress bar starts from 0.
    m_resultStrip->hide();
    m_progressBar->setMinimum(0);
    m_progressBar->setValue(0);
    m_progressStrip->hide();

    fillThemeSelector(m_settings.text(Setting::Skin));
    m_upperPane->editor()->setFocus();
    // Called only for the side effect the constructor promises, so empty values get their defaults
    // before applyStoredColors reads them.
    for (const Setting setting : {Setting::Hist, Setting::StrColor, Setting::Color1, Setting::Color2})
        m_settings.textOrDefault(setting);
    applyStoredColors();
    loadPanes();
    // Connected after loadPanes, so putting the stored texts into the panes never reaches
    // panesChanged.
    for (TextPane* textPane : {m_upperPane, m_lowerPane})
        connect(textPane->editor(), &QTextEdit::textChanged, this, &MainWindow::panesChanged);

    // The timer is parented to the window, so it stops and is deleted with the window.
    m_autosaveTimer = new QTimer(this);
    m_autosaveTimer->setObjectName(QStringLiteral("autosaveTimer"));
    m_autosaveTimer->setInterval(autosaveIntervalMs);
    connect(m_autosaveTimer, &QTimer::timeout, this, &MainWindow::autosave);
    m_autosaveTimer->start();

    // The upper pane is the default until focusChanged reports focus entering either pane.
    m_lastFocusedPane = m_upperPane;
    // Focus moving to a button or the theme selector leaves m_lastFocusedPane unchanged, so Ctrl+O
    // still acts on the last pane used. The connection is kept so the destructor can cut it.
    m_focusTracking = connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        for (TextPane* textPane : {m_upperPane, m_lowerPane}) {
            if (now && textPane->isAncestorOf(now))
                m_lastFocusedPane = textPane;
        }
    });
}

MainWindow::~MainWindow()
{
    // The panes lose the focus while the window's widgets are destroyed, after this point: the
    // window no longer hears of it.
    disconnect(m_focusTracking);
}

// addKeys also binds keypad Enter, but the tooltip lists only these two keys.
QList<QKeySequence> MainWindow::analyzeKeys()
{
    return {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::Key_F5)};
}

// Never null: the constructor sets it, and the focus lambda assigns only one of the two panes.
TextPane& MainWindow::focusedPane() const
{
    return *m_lastFocusedPane;
}

// Only checks that a regular file exists at the shipped path, not what it holds. The message has
// no parent because the window has not been shown yet.
bool MainWindow::checkDictionary()
{
    if (QFileInfo(m_files.shippedFile(dictionaryFileName())).isFile())
        return true;
    // The program's own sentence, then where the file was looked for, so that it can be put there.
    MessageBox::error(nullptr,
        missingDictionaryMessage() + QStringLiteral("\n\n%1 was looked for in:\n").arg(dictionaryFileName())
            + m_files.shippedFileFolders().join(QLatin1Char('\n')));
    return false;
}

TextPane& MainWindow::pane(Pane which) const
{
    return which == Pane::Upper ? *m_upperPane : *m_lowerPane;
}

// Any value other than exactly "1" leaves both panes alone. Color1 belongs to the upper pane and
// Color2 to the lower, and each one applies independently of the other.
void MainWindow::applyStoredColors()
{
    if (m_settings.text(Setting::StrColor) != QLatin1String("1"))
        return;
    if (const auto color = ColorValue::fromText(m_settings.text(Setting::Color1)))
        m_upperPane->setTextColor(*color);
    if (const auto color = ColorValue::fromText(m_settings.text(Setting::Color2)))
        m_lowerPane->setTextColor(*color);
}

// The error is returned without being shown, so the caller decides how to report it. A partial
// read still fills the pane before the warning.
std::optional<QString> MainWindow::loadPaneFromFile(Pane which, const QString& path)
{
    // The file is read whole before the pane is touched, so a failure leaves the pane as it was.
    QTextDocument text;
    const TextFileReader::Result result = PaneFile::read(path, text);
    if (result.error)
        return result.error;
    // The address of the local document is only used during this call.
    putTextInPane(which, &text);
    if (result.incomplete)
        MessageBox::warning(
            this, *result.incomplete + QStringLiteral("\n\nThe pane shows the text that could be read."));
    return std::nullopt;
}

// Black is set first, so a pane without stored colours ends up with black text, while stored
// colours, when enabled, override it afterwards.
void MainWindow::putTextInPane(Pane which, const QTextDocument* text)
{
    TextPane& target = pane(which);
    target.setTextColor(ColorValue::fromRgb(0, 0, 0));
    // One edit, so that Undo brings back what the pane held before.
    target.replaceContent(*text);
    applyStoredColors();
}

// Unlike autosave, both panes are saved whether modified or not, and a failure of the first does
// not stop the second. A settings sync failure is reported by storeState itself, not in the
// returned list.
QStringList MainWindow::saveSession()
{
    storeState();
    QStringList errors;
    for (const Pane which : {Pane::Upper, Pane::Lower}) {
        if (const auto error = savePane(which))
            errors.append(*error);
    }
    return errors;
}

void MainWindow::setAutosaveInterval(int milliseconds)
{
    // start() with an interval also restarts the countdown from the new value.
    m_autosaveTimer->start(milliseconds);
}

QString MainWindow::activeTheme() const
{
    return m_themes->activeTheme();
}

std::filesystem::path MainWindow::dictionaryPath() const
{
    // Converting through UTF-16 keeps non-ASCII folder names intact in the filesystem path.
    return std::filesystem::path(m_files.shippedFile(dictionaryFileName()).toStdU16String());
}

void MainWindow::analyzeInPieces(int pieceWords)
{
    if (m_run->isRunning())
        return;
    // The texts are copied now, so edits made during the run do not change what is compared.
    std::string first = paneEngineText(*m_upperPane->document());
    std::string second = paneEngineText(*m_lowerPane->document());
    // A focused button that is disabled hands the focus on, here to "Exit", where the next Space
    // would end the program. The window holds the focus during the run and gives it back.
    const bool analyzeHadFocus = m_analyzeButton->hasFocus();
    // When start refuses, the buttons, the focus and the shown details are left untouched.
    if (m_run->start(std::move(first), std::move(second), dictionaryPath(), pieceWords)) {
        m_analyzeKeepsFocus = analyzeHadFocus;
        if (analyzeHadFocus)
            setFocus(Qt::OtherFocusReason);
        // runFinished enables Analyze again, but Save report stays off until comparisonCompleted
        // brings a new result.
        m_analyzeButton->setEnabled(false);
        m_saveReportButton->setEnabled(false);
        m_resultDetails->hide();
    }
}

void MainWindow::applySelectedTheme()
{
    // An empty selection counts as Classic, and Classic is applied as the empty name, which
    // ThemeManager treats as the plain look.
    QString name = m_themeSelector->currentText();
    if (name.isEmpty())
        name = ThemeManager::classicName();
    m_themes->apply(name == ThemeManager::classicName() ? QString() : name);
    // The panes take the new theme's text colour first, then the stored colours override it, and
    // only then is contrast checked.
    m_upperPane->refreshTextColor();
    m_lowerPane->refreshTextColor();
    applyStoredColors();
    warnOfHardToReadColors();
}

void MainWindow::warnOfHardToReadColors()
{
    // Each pane's text colour is resolved against the application palette and compared with its
    // Base colour. The warnings are shown together in one box, separated by blank lines, and
    // nothing appears when both are readable.
    const QColor background = QApplication::palette().color(QPalette::Base);
    QStringList warnings;
    for (const Pane which : {Pane::Upper, Pane::Lower}) {
        const QColor text = pane(which).textColor().toColor(QApplication::palette());
        const QString name
            = which == Pane::Upper ? QStringLiteral("the upper window") : QStringLiteral("the lower window");
        if (const auto warning = ColorValue::contrastWarning(text, background, name))
            warnings.append(*warning);
    }
    if (!warnings.isEmpty())
        MessageBox::warning(this, warnings.join(QStringLiteral("\n\n")));
}

void MainWindow::openSettings()
{
    // The dialog runs modally on the stack. The lambdas capture it by reference, and their
    // connections end when it is destroyed at the end of this method.
    SettingsDialog dialog(m_settings, *m_upperPane, *m_lowerPane, this);
    connect(&dialog, &SettingsDialog::historyViewerRequested, this,
        [this, &dialog] { emit historyViewerRequested(&dialog); });
    connect(&dialog, &SettingsDialog::historyClearRequested, this,
        [this, &dialog] { emit historyClearRequested(&dialog); });
    dialog.exec();
}

void MainWindow::showHelp()
{
    // Without a desktop program for pages, the page shows in a viewer of our own.
    DesktopOpener::open(m_files.shippedFile(helpFileName()), this);
}

void MainWindow::showAbout()
{
    // The version is whatever the application set in QCoreApplication, and the description names
    // the folders of the user's files.
    const QString text
        = QStringLiteral("Quendry %1\n\n%2").arg(QCoreApplication::applicationVersion(), m_files.description());
    MessageBox::information(this, text, QStringLiteral("About Quendry"));
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // A running comparison finishes first; the window closes when it is over.
    if (m_run->isRunning()) {
        // runFinished sees this flag and calls close again once the run is over.
        m_closeWhenIdle = true;
        event->ignore();
        return;
    }
    // The state is stored before the panes are saved, so placement and theme are kept even if the
    // user then chooses to keep the window open.
    storeState();
    if (!savePanes()) {
        event->ignore();
        return;
    }
    event->accept();
}

// Top to bottom: the middle row, which takes all extra height, then the result details, the result
// strip and the progress strip, all with no margins or spacing.
void MainWindow::buildWidgets()
{
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* middle = new QHBoxLayout;
    middle->setContentsMargins(0, 0, 0, 0);
    middle->setSpacing(0);
    middle->addWidget(buildLeftColumn());
    middle->addWidget(buildCentre(), 1);
    middle->addWidget(buildRightColumn());
    layout->addLayout(middle, 1);
    m_resultDetails = new ResultDetails(central);
    m_resultDetails->hide();
    layout->addWidget(m_resultDetails);
    layout->addWidget(buildResultStrip());
    layout->addWidget(buildProgressStrip());
    setCentralWidget(central);
    // Runs after every column exists, because it finds some buttons by object name.
    setFocusOrder();

    // F1 opens the help wherever the focus is in the window.
    auto* help = new QAction(QStringLiteral("help"), this);
    help->setObjectName(QStringLiteral("helpAction"));
    help->setShortcut(QKeySequence(Qt::Key_F1));
    help->setShortcutContext(Qt::WindowShortcut);
    connect(help, &QAction::triggered, this, &MainWindow::showHelp);
    addAction(help);
    addKeys();
}

// Widgets not kept as members are found by object name. setTabOrder chains each consecutive pair,
// and each pane contributes its own widget order.
void MainWindow::setFocusOrder()
{
    // As the window is laid out: the left column, the upper pane, the lower pane, the right
    // column, the result.
    QList<QWidget*> order{m_samplesButton, m_rankButton, findChild<QWidget*>(QStringLiteral("settingsButton")),
        findChild<QWidget*>(QStringLiteral("helpButton")), m_themeSelector,
        findChild<QWidget*>(QStringLiteral("themeSaveButton"))};
    order += m_upperPane->focusOrder();
    order += m_lowerPane->focusOrder();
    order += {m_analyzeButton, m_saveReportButton, findChild<QWidget*>(QStringLiteral("exitButton")), m_gauge,
        m_resultDetails};
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void MainWindow::addKeys()
{
    // Ctrl+Enter on the keypad as well as Ctrl+Return.
    QList<QKeySequence> analyze = analyzeKeys();
    // The keypad key is bound but left out of the tooltip, which shows only analyzeKeys().
    analyze.append(QKeySequence(Qt::CTRL | Qt::Key_Enter));
    connect(addWindowAction(this, QStringLiteral("Analyze"), QStringLiteral("analyzeAction"), analyze),
        &QAction::triggered, this, &MainWindow::analyze);
    m_analyzeButton->setToolTip(withKeys(QStringLiteral("Analyze"), analyzeKeys()));

    // Samples and Rank keys click the buttons, so the same handlers run, including Rank's check
    // for a running comparison.
    connect(addWindowAction(this, QStringLiteral("Samples"), QStringLiteral("samplesAction"), {samplesKey()}),
        &QAction::triggered, m_samplesButton, &QPushButton::click);
    m_samplesButton->setToolTip(withKeys(QStringLiteral("Samples"), {samplesKey()}));
    connect(addWindowAction(this, QStringLiteral("Rank against samples"), QStringLiteral("rankAction"), {rankKey()}),
        &QAction::triggered, m_rankButton, &QPushButton::click);
    m_rankButton->setToolTip(withKeys(QStringLiteral("Rank against samples"), {rankKey()}));

    connect(addWindowAction(this, QStringLiteral("Open..."), QStringLiteral("openPaneAction"), {TextPane::openKey()}),
        &QAction::triggered, this, [this] { focusedPane().chooseFileToOpen(); });
    connect(addWindowAction(
                this, QStringLiteral("Save as..."), QStringLiteral("saveAsPaneAction"), {TextPane::saveAsKey()}),
        &QAction::triggered, this, [this] { focusedPane().chooseFileToSave(); });
}

QWidget* MainWindow::buildLeftColumn()
{
    auto* column = new QWidget;
    column->setObjectName(QStringLiteral("leftColumn"));
    // The width equals the buttons' width; the stretch below the Help button pushes the theme
    // selector and its Save button to the bottom.
    column->setFixedWidth(130);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_samplesButton = makeButton(QStringLiteral("Samples"), QStringLiteral("samplesButton"), QSize(130, 40));
    m_rankButton = makeButton(QStringLiteral("Rank against samples"), QStringLiteral("rankButton"), QSize(130, 40));
    QPushButton* settingsButton
        = makeButton(QStringLiteral("Settings"), QStringLiteral("settingsButton"), QSize(130, 40));
    QPushButton* helpButton = makeButton(QStringLiteral("Help"), QStringLiteral("helpButton"), QSize(130, 40));
    m_themeSelector = new QComboBox(column);
    m_themeSelector->setObjectName(QStringLiteral("themeSelector"));
    m_themeSelector->setFixedWidth(120);
    m_themeSelector->setAccessibleName(QStringLiteral("Theme"));
    QPushButton* themeButton = makeButton(QStringLiteral("Save"), QStringLiteral("themeSaveButton"), QSize(129, 39));

    layout->addWidget(m_samplesButton);
    layout->addWidget(m_rankButton);
    layout->addWidget(settingsButton);
    layout->addWidget(helpButton);
    layout->addStretch(1);
    layout->addWidget(m_themeSelector, 0, Qt::AlignHCenter);
    layout->addWidget(themeButton);

    // Samples is forwarded unconditionally, but Rank is dropped while a comparison runs.
    connect(m_samplesButton, &QPushButton::clicked, this, &MainWindow::samplesRequested);
    connect(m_rankButton, &QPushButton::clicked, this, [this] {
        if (!m_run->isRunning())
            emit rankRequested();
    });
    connect(settingsButton, &QPushButton::clicked, this, &MainWindow::openSettings);
    connect(helpButton, &QPushButton::clicked, this, &MainWindow::showHelp);
    // The button's own menu (right button) tells where the user's files are.
    helpButton->setToolTip(m_files.description());
    // Right-clicking the Help button shows its actions, here only About.
    helpButton->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* about = new QAction(QStringLiteral("About Quendry..."), helpButton);
    about->setObjectName(QStringLiteral("aboutAction"));
    about->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F1));
    // The action lives on the Help button, but its window context lets Shift+F1 reach it from
    // anywhere in the window.
    about->setShortcutContext(Qt::WindowShortcut);
    connect(about, &QAction::triggered, this, &MainWindow::showAbout);
    helpButton->addAction(about);
    connect(themeButton, &QPushButton::clicked, this, &MainWindow::applySelectedTheme);
    return column;
}

QWidget* MainWindow::buildRightColumn()
{
    auto* column = new QWidget;
    column->setObjectName(QStringLiteral("rightColumn"));
    column->setFixedWidth(130);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_picture = new StatusPicture(column);
    m_analyzeButton = makeButton(QStringLiteral("Analyze"), QStringLiteral("analyzeButton"), QSize(130, 40));
    // A report can be saved of the result the gauge shows, and only then.
    m_saveReportButton
        = makeButton(QStringLiteral("Save report..."), QStringLiteral("saveReportButton"), QSize(130, 40));
    // comparisonCompleted enables it, and panesChanged or a new run disables it again.
    m_saveReportButton->setEnabled(false);
    QPushButton* exitButton = makeButton(QStringLiteral("Exit"), QStringLiteral("exitButton"), QSize(129, 40));

    layout->addWidget(m_picture, 0, Qt::AlignHCenter);
    layout->addWidget(m_analyzeButton);
    layout->addWidget(m_saveReportButton);
    layout->addStretch(1);
    layout->addWidget(exitButton);

    connect(m_analyzeButton, &QPushButton::clicked, this, &MainWindow::analyze);
    connect(m_saveReportButton, &QPushButton::clicked, this, &MainWindow::saveReportRequested);
    // Exit goes through close, so closeEvent's waiting and saving apply to it as well.
    connect(exitButton, &QPushButton::clicked, this, &QWidget::close);
    return column;
}

QWidget* MainWindow::buildCentre()
{
    auto* splitter = new QSplitter(Qt::Vertical);
    splitter->setObjectName(QStringLiteral("paneSplitter"));
    splitter->setHandleWidth(2);
    // Neither pane can be dragged down to zero height.
    splitter->setChildrenCollapsible(false);
    m_upperPane = new TextPane(Pane::Upper, splitter);
    m_lowerPane = new TextPane(Pane::Lower, splitter);
    splitter->addWidget(m_upperPane);
    splitter->addWidget(m_lowerPane);
    // The upper pane keeps its height when the window is resized; the lower one takes the rest.
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    for (TextPane* textPane : {m_upperPane, m_lowerPane})
        connect(textPane, &TextPane::saveSampleRequested, this, &MainWindow::saveSampleRequested);
    return splitter;
}

QWidget* MainWindow::buildResultStrip()
{
    m_resultStrip = new QWidget;
    m_resultStrip->setObjectName(QStringLiteral("resultStrip"));
    // Of the 37 pixels, 1 is bottom margin and 17 belong to the header, so the gauge gets the
    // rest.
    m_resultStrip->setFixedHeight(37);
    auto* layout = new QVBoxLayout(m_resultStrip);
    layout->setContentsMargins(1, 0, 0, 1);
    layout->setSpacing(0);
    auto* header = new QLabel(QStringLiteral("Analysis Results:"), m_resultStrip);
    header->setObjectName(QStringLiteral("resultHeader"));
    header->setFixedHeight(17);
    m_gauge = new ResultGauge(m_resultStrip);
    layout->addWidget(header);
    layout->addWidget(m_gauge);
    return m_resultStrip;
}

QWidget* MainWindow::buildProgressStrip()
{
    m_progressStrip = new QWidget;
    m_progressStrip->setObjectName(QStringLiteral("progressStrip"));
    // Also lent out through progressStrip() for other long work, such as a ranking.
    m_progressStrip->setFixedHeight(17);
    auto* layout = new QVBoxLayout(m_progressStrip);
    layout->setContentsMargins(0, 0, 0, 0);
    m_progressBar = new QProgressBar(m_progressStrip);
    m_progressBar->setObjectName(QStringLiteral("progressBar"));
    m_progressBar->setTextVisible(false);
    m_progressBar->setAccessibleName(QStringLiteral("Progress"));
    layout->addWidget(m_progressBar);
    return m_progressStrip;
}

void MainWindow::restorePlacement()
{
    const int width = m_settings.numberOrDefault(Setting::WindowWidth);
    const int height = m_settings.numberOrDefault(Setting::WindowHeight);
    // The position is optional, unlike the size, and resize receives it only when both coordinates
    // were stored.
    const auto left = m_settings.number(Setting::WindowLeft);
    const auto top = m_settings.number(Setting::WindowTop);
    // No larger than the screen, so an absurd stored size is neither shown nor stored again.
    resize(WindowPlacement::fittedOnDesktop(QSize(width, height), QSize(minimumWidth, minimumHeight),
        left && top ? std::optional<QPoint>(QPoint(*left, *top)) : std::nullopt));
    // A stored height larger than the window is cut down: 5000 with a 600-pixel window gives 600,
    // and a negative value becomes 0.
    m_upperAreaHeight = std::clamp(m_settings.numberOrDefault(Setting::UpperAreaHeight), 0, this->height());

    // The splitter gives its upper part the stored text height plus the toolbar; as that part
    // does not stretch, it keeps the height when the window is laid out and resized.
    auto* splitter = findChild<QSplitter*>(QStringLiteral("paneSplitter"));
    // The lower pane asks for a very large height, which the splitter reduces to whatever is left
    // below the upper part.
    splitter->setSizes({m_upperAreaHeight + TextPane::toolbarHeight, QWIDGETSIZE_MAX / 4});

    // With only one coordinate stored, the other keeps the window's current value.
    if (left || top)
        WindowPlacement::moveOnScreen(*this, QPoint(left.value_or(x()), top.value_or(y())));
}

void MainWindow::fillThemeSelector(const QString& storedSkin)
{
    m_themeSelector->clear();
    // Classic is always the first item, followed by the theme names ThemeManager offers.
    m_themeSelector->addItem(ThemeManager::classicName());
    m_themeSelector->addItems(m_themes->themeNames());
    // A theme name that is no longer offered falls back to the plain look.
    const QString skin = m_themes->hasTheme(storedSkin) ? storedSkin : ThemeManager::classicName();
    m_themeSelector->setCurrentText(skin);
    // Unlike applySelectedTheme, this neither reapplies the stored colours nor warns about
    // contrast; the constructor calls applyStoredColors right after.
    m_themes->apply(skin == ThemeManager::classicName() ? QString() : skin);
    m_upperPane->refreshTextColor();
    m_lowerPane->refreshTextColor();
}

void MainWindow::loadPanes()
{
    for (const Pane which : {Pane::Upper, Pane::Lower}) {
        QTextDocument* document = pane(which).document();
        // A file not read faithfully is kept before it is next replaced (StoredPane).
        if (const auto problem = m_storedPanes[paneIndex(which)]->load(*document))
            MessageBox::warning(this, *problem);
        // Without this, Undo could remove the loaded text, and the modified flag would make
        // autosave write back unchanged text at its first tick.
        document->clearUndoRedoStacks();
        document->setModified(false);
        // The pane opens at the start of its text, not scrolled to its end.
        pane(which).editor()->moveCursor(QTextCursor::Start);
    }
}

// The editor height is stored without the toolbar, which restorePlacement adds back.
void MainWindow::storeState()
{
    // A maximised or minimised window stores the place it returns to, not the whole screen or
    // the parking place of minimised windows.
    QRect placement(pos(), size());
    if (isMaximized() || isMinimized() || isFullScreen()) {
        // pos() is the frame's corner, but normalGeometry() is the client area. With an offset of
        // (8, 31) and a normal client corner at (108, 131), the stored corner is (100, 100).
        const QPoint frameOffset = geometry().topLeft() - frameGeometry().topLeft();
        placement = QRect(normalGeometry().topLeft() - frameOffset, normalGeometry().size());
    }
    m_settings.setNumber(Setting::WindowWidth, placement.width());
    m_settings.setNumber(Setting::WindowHeight, placement.height());
    m_settings.setNumber(Setting::UpperAreaHeight, m_upperPane->editor()->height());
    m_settings.setNumber(Setting::WindowLeft, placement.x());
    m_settings.setNumber(Setting::WindowTop, placement.y());
    // Classic is stored as the empty name.
    m_settings.setText(Setting::Skin, m_themes->activeTheme());
    if (const auto error = m_settings.sync())
        MessageBox::warning(this, *error);
}

// Each failing pane asks its own question. Yes goes on to the next pane, so both can be asked,
// while any other answer keeps the window open.
bool MainWindow::savePanes()
{
    for (const Pane which : {Pane::Upper, Pane::Lower}) {
        if (const auto error = savePane(which)) {
            const QString question = *error + QStringLiteral("\n\nClose anyway? The text of this pane will be lost.");
            if (MessageBox::askYesNo(this, question) != MessageBox::Button::Yes)
                return false;
        }
    }
    return true;
}

std::optional<QString> MainWindow::savePane(Pane which)
{
    QTextDocument& document = *pane(which).document();
    if (auto error = m_storedPanes[paneIndex(which)]->save(document))
        return error;
    // The flag is cleared only on success, so a failed pane stays modified and autosave tries it
    // again at the next tick.
    document.setModified(false);
    return std::nullopt;
}

void MainWindow::autosave()
{
    QString failure;
    // Unchanged panes are skipped. If both panes fail, the lower pane's error is the one kept.
    for (const Pane which : {Pane::Upper, Pane::Lower}) {
        if (!pane(which).document()->isModified())
            continue;
        if (const auto error = savePane(which))
            failure = *error;
    }
    // The same failure repeated every minute is shown only once. A clean round resets the text, so
    // the failure is shown again if it comes back later.
    if (!failure.isEmpty() && failure != m_lastAutosaveError)
        MessageBox::error(this, failure);
    m_lastAutosaveError = failure;
}

void MainWindow::comparisonCompleted(int percent)
{
    QString note;
    // The note exists only for a run in pieces, which lastPieces reports.
    if (const auto& pieces = m_run->lastPieces())
        note = QString::fromStdString(piecesSummary(*pieces, m_run->lastPieceWords()))
            + QStringLiteral(" \"Analyze\" compares the whole texts.");
    if (const auto& comparison = m_run->lastComparison()) {
        m_gauge->setExplanation(
            resultExplanation(comparison->terms) + QStringLiteral("\n\n") + ComparisonReport::percentageMeaning());
        m_resultDetails->showResult(*comparison, m_run->lastEstimate(), note);
        m_resultDetails->show();
    }
    // Enabled whenever a run completes, whether or not a comparison was recorded.
    m_saveReportButton->setEnabled(true);
    emit comparisonFinished(percent);
}

void MainWindow::panesChanged()
{
    // While a comparison runs its texts are already taken; the result it brings is of those.
    if (m_run->isRunning() || !m_run->lastComparison() || m_resultDetails->isStale())
        return;
    m_resultDetails->markStale();
    m_saveReportButton->setEnabled(false);
}

void MainWindow::runFinished()
{
    // Analyze is enabled again here, whether the run completed or not, while Save report depends
    // on comparisonCompleted.
    m_analyzeButton->setEnabled(true);
    if (m_analyzeKeepsFocus) {
        m_analyzeKeepsFocus = false;
        // Unless the user went on into a pane meanwhile.
        QWidget* focus = QApplication::focusWidget();
        // The focus goes back to Analyze unless the user has moved into a pane in the meantime.
        if (!focus || !(m_upperPane->isAncestorOf(focus) || m_lowerPane->isAncestorOf(focus)))
            m_analyzeButton->setFocus(Qt::OtherFocusReason);
    }
    if (m_closeWhenIdle) {
        m_closeWhenIdle = false;
        // Zero delay defers the close until after the current signal handling returns, so
        // closeEvent runs again from the event loop rather than inside the run's emit.
        QTimer::singleShot(0, this, &QWidget::close);
    }
}

} // namespace quendry
