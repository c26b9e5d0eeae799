/*
 * Builds the Settings dialog, which edits the history switch and the two panes' text colours. The
 * colours are worked on as local copies seeded from the panes, and nothing reaches the
 * SettingsStore until Save is clicked. Save writes the values and syncs, then re-reads the stored
 * text to recolour the panes before accepting. Both accept and reject end in done, which records
 * the dialog's position that the next construction reads back. Colour picking goes through the
 * replaceable m_chooseColor, which defaults to the desktop colour dialog.
 */
#include "app/settings/SettingsDialog.h"

#include "app/mainwindow/TextPane.h"
#include "desktop/settings/SettingsStore.h"
#include "desktop/shell/MessageBox.h"
#include "desktop/shell/WindowPlacement.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace quendry {
namespace {

// Auto-default is turned off so that Enter does not press whichever button happens to hold focus
// in the dialog.
QPushButton* makeButton(const QString& caption, const QString& objectName, QSize size, QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(objectName);
    button->setFixedSize(size);
    button->setAutoDefault(false);
    return button;
}

// QColorDialog::getColor returns an invalid colour on cancel; mapping it to nullopt gives the
// ColorChooser contract of "nothing when cancelled".
std::optional<QColor> askDesktopForColor(const QColor& initial, QWidget* parent)
{
    const QColor chosen = QColorDialog::getColor(initial, parent);
    if (!chosen.isValid())
        return std::nullopt;
    return chosen;
}

} // namespace

// Every widget is created with this dialog as parent, so Qt deletes them with it. The colour
// copies start from the panes' current colours, not from the stored Color1/Color2.
SettingsDialog::SettingsDialog(SettingsStore& settings, TextPane& upperPane, TextPane& lowerPane, QWidget* parent)
    : QDialog(parent)
    , m_settings(settings)
    , m_upperPane(upperPane)
    , m_lowerPane(lowerPane)
    , m_chooseColor(askDesktopForColor)
    , m_historyCheck(new QCheckBox(QStringLiteral("History comparisons"), this))
    , m_fontColorCheck(new QCheckBox(QStringLiteral("Font color"), this))
    , m_upperColorButton(
          makeButton(QStringLiteral("In the upper window"), QStringLiteral("upperColorButton"), QSize(153, 22), this))
    , m_lowerColorButton(
          makeButton(QStringLiteral("In the lower window"), QStringLiteral("lowerColorButton"), QSize(153, 22), this))
    , m_upperColor(upperPane.textColor())
    , m_lowerColor(lowerPane.textColor())
{
    setObjectName(QStringLiteral("settingsDialog"));
    setWindowTitle(QStringLiteral("Settings"));
    setFixedSize(clientWidth, clientHeight);
    m_historyCheck->setObjectName(QStringLiteral("historyCheck"));
    m_fontColorCheck->setObjectName(QStringLiteral("fontColorCheck"));

    QPushButton* historyButton
        = makeButton(QStringLiteral("History"), QStringLiteral("historyButton"), QSize(153, 25), this);
    QPushButton* clearButton
        = makeButton(QStringLiteral("Clear History"), QStringLiteral("clearHistoryButton"), QSize(153, 25), this);
    QPushButton* saveButton = makeButton(QStringLiteral("Save"), QStringLiteral("saveButton"), QSize(75, 25), this);
    QPushButton* exitButton = makeButton(QStringLiteral("Exit"), QStringLiteral("exitButton"), QSize(75, 25), this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 8);
    layout->setSpacing(6);
    layout->addWidget(m_historyCheck);
    layout->addWidget(historyButton, 0, Qt::AlignHCenter);
    layout->addWidget(clearButton, 0, Qt::AlignHCenter);
    layout->addSpacing(8);
    layout->addWidget(m_fontColorCheck);
    layout->addWidget(m_upperColorButton, 0, Qt::AlignHCenter);
    layout->addWidget(m_lowerColorButton, 0, Qt::AlignHCenter);
    layout->addStretch(1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(saveButton);
    bottom->addStretch(1);
    bottom->addWidget(exitButton);
    layout->addLayout(bottom);
    // Tab follows the window from top to bottom.
    const QList<QWidget*> order{m_historyCheck, historyButton, clearButton, m_fontColorCheck, m_upperColorButton,
        m_lowerColorButton, saveButton, exitButton};
    // Starting at 1 links each widget to the one before it, so the eight widgets take seven
    // setTabOrder calls.
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);

    connect(historyButton, &QPushButton::clicked, this, &SettingsDialog::historyViewerRequested);
    connect(clearButton, &QPushButton::clicked, this, &SettingsDialog::historyClearRequested);
    connect(m_fontColorCheck, &QCheckBox::toggled, this, &SettingsDialog::fontColorToggled);
    connect(m_upperColorButton, &QPushButton::clicked, this, [this] { chooseColor(m_upperColor, m_upperColorButton); });
    connect(m_lowerColorButton, &QPushButton::clicked, this, [this] { chooseColor(m_lowerColor, m_lowerColorButton); });
    connect(saveButton, &QPushButton::clicked, this, &SettingsDialog::save);
    connect(exitButton, &QPushButton::clicked, this, &SettingsDialog::reject);

    // Placement first, then the values as they are stored now.
    const auto left = m_settings.number(Setting::SettingsLeft);
    const auto top = m_settings.number(Setting::SettingsTop);
    // A stored position is used only when both coordinates are present; with only a left value
    // stored, the dialog opens at designPosition (405, 270).
    WindowPlacement::moveOnScreen(*this, left && top ? QPoint(*left, *top) : designPosition);

    // Only the stored text "1" checks the box; any other value leaves it unchecked.
    m_historyCheck->setChecked(m_settings.text(Setting::Hist) == QLatin1String("1"));
    const bool fontColor = m_settings.text(Setting::StrColor) == QLatin1String("1");
    m_fontColorCheck->setChecked(fontColor);
    showColor(m_upperColorButton, m_upperColor);
    showColor(m_lowerColorButton, m_lowerColor);
    // This is needed although fontColorToggled is connected: a box left unchecked never changes
    // state, so toggled never fires and the buttons would otherwise stay enabled.
    m_upperColorButton->setEnabled(fontColor);
    m_lowerColorButton->setEnabled(fontColor);
}

// The position is recorded before the base class closes the dialog, on Save and Exit alike.
void SettingsDialog::done(int result)
{
    m_settings.setNumber(Setting::SettingsLeft, x());
    m_settings.setNumber(Setting::SettingsTop, y());
    QDialog::done(result);
}

void SettingsDialog::save()
{
    m_settings.setOn(Setting::Hist, m_historyCheck->isChecked());
    m_settings.setOn(Setting::StrColor, m_fontColorCheck->isChecked());
    m_settings.setText(Setting::Color1, m_upperColor.toText());
    m_settings.setText(Setting::Color2, m_lowerColor.toText());
    // The choices hold for this session even when they could not be kept for the next.
    if (const auto error = m_settings.sync())
        MessageBox::error(this, *error);

    // The panes take what was stored, read back as at start.
    if (m_settings.text(Setting::StrColor) != QLatin1String("1")) {
        // With font colour off, both panes return to windowText whatever Color1/Color2 hold. With
        // it on, a stored text that fromText cannot parse leaves that pane's colour unchanged.
        m_upperPane.setTextColor(ColorValue::windowText());
        m_lowerPane.setTextColor(ColorValue::windowText());
    } else {
        if (const auto color = ColorValue::fromText(m_settings.text(Setting::Color1)))
            m_upperPane.setTextColor(*color);
        if (const auto color = ColorValue::fromText(m_settings.text(Setting::Color2)))
            m_lowerPane.setTextColor(*color);
    }
    // accept runs done, so the position is recorded after the values above.
    accept();
}

void SettingsDialog::fontColorToggled(bool on)
{
    m_upperColorButton->setEnabled(on);
    m_lowerColorButton->setEnabled(on);
    // Turning the option off discards the chosen colours, so a later Save stores windowText.
    // Turning it back on does not restore the earlier choice.
    if (!on) {
        m_upperColor = ColorValue::windowText();
        m_lowerColor = ColorValue::windowText();
        showColor(m_upperColorButton, m_upperColor);
        showColor(m_lowerColorButton, m_lowerColor);
    }
}

void SettingsDialog::chooseColor(ColorValue& color, QPushButton* button)
{
    // color is a reference to m_upperColor or m_lowerColor, bound by the button's lambda, so a
    // choice writes straight into that member. A cancelled dialog leaves it untouched.
    if (const auto chosen = m_chooseColor(color.toColor(QApplication::palette()), this)) {
        color = ColorValue::fromColor(*chosen);
        showColor(button, color);
        // The choice stands; the user is told when it is hard to read on the theme in use.
        const QString pane
            = button == m_upperColorButton ? QStringLiteral("the upper window") : QStringLiteral("the lower window");
        // The warning is informational; the colour is kept even when its contrast against the
        // palette's Base colour is poor.
        if (const auto warning
            = ColorValue::contrastWarning(*chosen, QApplication::palette().color(QPalette::Base), pane))
            MessageBox::warning(this, *warning);
    }
}

void SettingsDialog::showColor(QPushButton* button, ColorValue color)
{
    QPixmap swatch(14, 14);
    swatch.fill(color.toColor(QApplication::palette()));
    QPainter painter(&swatch);
    painter.setPen(Qt::black);
    // With a one-pixel pen, a 13×13 rectangle outlines pixels 0 through 13, which are the outer
    // edge of the 14×14 swatch.
    painter.drawRect(0, 0, 13, 13);
    // Painting is ended before the pixmap is handed to QIcon.
    painter.end();
    button->setIcon(QIcon(swatch));
    button->setToolTip(color.toText());
}

} // namespace quendry
