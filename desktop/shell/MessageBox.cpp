/*
 * Routes every notice and yes/no question through show, which either records it in a process-wide
 * test state or builds a QMessageBox. Tests switch test mode on, queue answers with setNextAnswer
 * and read the recorded boxes back through shown. setTestMode clears both the queue and the record
 * on every switch. A real notice returns Ok, and a real question returns Yes only when that button
 * was clicked.
 */
#include "desktop/shell/MessageBox.h"

#include <QFont>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

#include <deque>

namespace quendry {
namespace {

struct TestState {
    bool on = false;
    std::deque<MessageBox::Button> answers;
    QList<MessageBox::Shown> shown;
};

TestState& testState()
{
    static TestState state;
    return state;
}

QMessageBox::Icon iconFor(MessageBox::Kind kind)
{
    switch (kind) {
    case MessageBox::Kind::Information: return QMessageBox::Information;
    case MessageBox::Kind::Warning: return QMessageBox::Warning;
    case MessageBox::Kind::Error: return QMessageBox::Critical;
    case MessageBox::Kind::Question: return QMessageBox::Question;
    }
    // Reached only for a value outside the enum.
    return QMessageBox::NoIcon;
}

} // namespace

QString MessageBox::applicationTitle()
{
    return QStringLiteral("Quendry");
}

void MessageBox::information(QWidget* parent, const QString& text, const QString& title)
{
    show(parent, Kind::Information, text, title);
}

void MessageBox::warning(QWidget* parent, const QString& text, const QString& title)
{
    show(parent, Kind::Warning, text, title);
}

void MessageBox::error(QWidget* parent, const QString& text, const QString& title)
{
    show(parent, Kind::Error, text, title);
}

MessageBox::Button MessageBox::askYesNo(QWidget* parent, const QString& text, const QString& title)
{
    return show(parent, Kind::Question, text, title);
}

void MessageBox::setTestMode(bool on)
{
    TestState& state = testState();
    state.on = on;
    state.answers.clear();
    state.shown.clear();
}

void MessageBox::setNextAnswer(Button answer)
{
    testState().answers.push_back(answer);
}

QList<MessageBox::Shown> MessageBox::shown()
{
    return testState().shown;
}

void MessageBox::clearShown()
{
    testState().shown.clear();
}

MessageBox::Button MessageBox::show(QWidget* parent, Kind kind, const QString& text, const QString& title)
{
    // An empty title falls back to the application's, in test mode too, so the recorded title is
    // the one a user would see.
    const QString boxTitle = title.isEmpty() ? applicationTitle() : title;
    const bool question = kind == Kind::Question;

    TestState& state = testState();
    if (state.on) {
        // The box is recorded before it is answered, so a box answered from the queue still
        // appears in shown.
        state.shown.append({kind, boxTitle, text});
        // A queued answer is returned as it is, without checking it against the kind: a notice can
        // get Yes and a question can get Ok.
        if (!state.answers.empty()) {
            const Button answer = state.answers.front();
            state.answers.pop_front();
            return answer;
        }
        // An unanswered question gets No, so callers, which go on only on Yes, do not proceed.
        return question ? Button::No : Button::Ok;
    }

    QMessageBox box(iconFor(kind), boxTitle, text, QMessageBox::NoButton, parent);
    if (!question) {
        box.setStandardButtons(QMessageBox::Ok);
        box.exec();
        return Button::Ok;
    }

    // The buttons are added one by one so their texts can be set here; Yes becomes the Enter
    // default and No the Esc answer.
    QPushButton* yes = box.addButton(QMessageBox::Yes);
    QPushButton* no = box.addButton(QMessageBox::No);
    yes->setText(QStringLiteral("Yes"));
    no->setText(QStringLiteral("No"));
    box.setDefaultButton(yes);
    box.setEscapeButton(no);
    QFont font(QStringLiteral("Verdana"));
    font.setPixelSize(11);
    box.setFont(font);
    // A question must be answered: it stays on top and offers no title-bar buttons.
    box.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint);
    // The size is settled first, so that frameGeometry reflects the final size when the box is
    // centred.
    box.adjustSize();
    // With no primary screen the box is left where Qt places it.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = box.frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        box.move(frame.topLeft());
    }
    box.exec();
    // Anything other than a click on Yes counts as No.
    return box.clickedButton() == yes ? Button::Yes : Button::No;
}

} // namespace quendry
