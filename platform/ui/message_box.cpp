/*
 * Shows message boxes in two ways: one blocks in its own event loop until it is answered, the
 * other queues boxes and reports through a callback. Both build the box in MakeBox and read the
 * result with AnswerOf. The queue is one shared state of waiting entries and the box now open.
 * ShowNextInTurn opens a box only while none is open, and the end of each box posts the next call
 * to it.
 */
#include "platform/ui/message_box.h"

#include "platform/ui/application.h"
#include "platform/ui/controls.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

#include <deque>

namespace ui {
namespace {

constexpr unsigned kButtonBits = 0x0F;
constexpr unsigned kIconBits = 0x70;

// Cuts one field out of a style. YesNo | Question | DefaultSecond is 0x124: the button mask leaves
// 4, YesNo, and the icon mask leaves 0x20, Question.
Box Bits(Box style, unsigned mask)
{
    return static_cast<Box>(static_cast<unsigned>(style) & mask);
}

// The order is that of the buttons, and the last one matters most: it is the escape button and the
// answer of a box that is closed otherwise or not shown. For YesNo that is No.
std::vector<Answer> Answers(Box style)
{
    switch (Bits(style, kButtonBits)) {
    case Box::OkCancel: return {Answer::Ok, Answer::Cancel};
    case Box::YesNoCancel: return {Answer::Yes, Answer::No, Answer::Cancel};
    case Box::YesNo: return {Answer::Yes, Answer::No};
    case Box::RetryCancel: return {Answer::Retry, Answer::Cancel};
    default: return {Answer::Ok};
    }
}

QMessageBox::Icon IconOf(Box style)
{
    switch (Bits(style, kIconBits)) {
    case Box::Stop: return QMessageBox::Critical;
    case Box::Question: return QMessageBox::Question;
    case Box::Exclamation: return QMessageBox::Warning;
    case Box::Information: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

QString Label(Answer answer)
{
    switch (answer) {
    case Answer::Cancel: return "Cancel";
    case Answer::Retry: return "&Retry";
    case Answer::Yes: return "&Yes";
    case Answer::No: return "&No";
    default: return "OK";
    }
}

/// On the heap, since the owner may be destroyed while the box is open.
QMessageBox* MakeBox(QWidget* owner, const QString& text, Box style, const QString& caption)
{
    // A dialog that refuses before it is shown cannot own a box.
    if (!owner || !owner->window()->isVisible())
        owner = DefaultOwner();
    auto* box = new QMessageBox(IconOf(style), caption.isEmpty() ? ApplicationTitle() : caption, {},
                                QMessageBox::NoButton, owner);
    box->setTextFormat(Qt::PlainText);
    box->setText(text);

    std::vector<QPushButton*> buttons;
    // Each button is tagged with its answer, which AnswerOf reads back as the control's id.
    for (const Answer answer : Answers(style))
        buttons.push_back(Tag(box->addButton(Label(answer), QMessageBox::ActionRole), answer));
    const bool second = Bits(style, static_cast<unsigned>(Box::DefaultSecond)) == Box::DefaultSecond;
    // DefaultSecond has no effect on a box with a single button.
    box->setDefaultButton(buttons[second && buttons.size() > 1 ? 1 : 0]);
    box->setEscapeButton(buttons.back());
    return box;
}

/// The last button's answer when the box was closed in another way.
Answer AnswerOf(const QMessageBox* box, Box style)
{
    return box && box->clickedButton() ? Answer{ControlId(box->clickedButton())} : Answers(style).back();
}

struct Waiting {
    QPointer<QWidget> owner;
    // Tells a box that never had an owner from one whose owner has gone, as `owner` is null in
    // both cases.
    bool owned = false;
    QString text;
    Box style{};
    QString caption;
    InTurn then;
};

struct Turns {
    std::deque<Waiting> waiting;
    QPointer<QMessageBox> open;
};

Turns& TheTurns()
{
    static Turns turns;
    return turns;
}

void Tell(const InTurn& then, Answer answer)
{
    if (then.answered)
        then.answered(answer);
}

void ShowNextInTurn();

// Queued, so that the next box opens from the event loop and not inside the signal that ended the
// last one.
void PostNextInTurn()
{
    if (QCoreApplication::instance())
        QMetaObject::invokeMethod(QCoreApplication::instance(), &ShowNextInTurn, Qt::QueuedConnection);
}

void ShowNextInTurn()
{
    Turns& turns = TheTurns();
    // Entries that are skipped get their answer and the loop goes on; it ends once a box is open
    // or none waits.
    while (!turns.open && !turns.waiting.empty()) {
        Waiting next = std::move(turns.waiting.front());
        turns.waiting.pop_front();
        if ((next.owned && !next.owner) || (next.then.wanted && !next.then.wanted())) {
            Tell(next.then, Answers(next.style).back());
            continue;
        }
        QMessageBox* box = MakeBox(next.owner, next.text, next.style, next.caption);
        turns.open = box;
        // Told once, whether the box is answered or goes with its owner.
        const auto told = std::make_shared<bool>(false);
        // Reached from `finished` and again from `destroyed`, when deleteLater takes effect. The
        // shared flag lets only the first through.
        const auto end = [told, style = next.style, then = next.then](const QMessageBox* box) {
            if (std::exchange(*told, true))
                return;
            // Cleared before the callback runs, so that a box queued from there is not held up by
            // this one.
            TheTurns().open = nullptr;
            Tell(then, AnswerOf(box, style));
            PostNextInTurn();
        };
        QObject::connect(box, &QMessageBox::finished, box, [box, end] {
            end(box);
            box->deleteLater();
        });
        // Passes null, because by then the object is no longer a whole QMessageBox.
        QObject::connect(box, &QObject::destroyed, [end] { end(nullptr); });
        box->setWindowModality(Qt::ApplicationModal);
        box->show();
    }
}

} // namespace

Answer MessageBox(QWidget* owner, const QString& text, Box style, const QString& caption)
{
    // Becomes null if the owner takes the box with it during `exec`. AnswerOf then gives the last
    // button's answer, and the delete does nothing.
    const QPointer box = MakeBox(owner, text, style, caption);
    const NormalCursor cursor;
    box->exec();
    const Answer answer = AnswerOf(box, style);
    delete box;
    return answer;
}

bool MessageBoxInTurn(QWidget* owner, const QString& text, Box style, const QString& caption, InTurn then)
{
    Turns& turns = TheTurns();
    // Counts the waiting boxes, not the open one. The callback of a dropped box runs before this
    // returns.
    if (turns.waiting.size() >= kMostBoxesInTurn) {
        qWarning("ui: dropped a box, since %zu others wait for their turn: %s", turns.waiting.size(),
                 qUtf8Printable(text.left(80)));
        Tell(then, Answers(style).back());
        return false;
    }
    turns.waiting.push_back({owner, owner != nullptr, text, style, caption, std::move(then)});
    ShowNextInTurn();
    return true;
}

} // namespace ui
