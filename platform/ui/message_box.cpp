#include "platform/ui/message_box.h"

#include "platform/ui/application.h"
#include "platform/ui/controls.h"

#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

namespace ui {
namespace {

constexpr unsigned kButtonBits = 0x0F;
constexpr unsigned kIconBits = 0x70;

Box Bits(Box style, unsigned mask)
{
    return static_cast<Box>(static_cast<unsigned>(style) & mask);
}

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

} // namespace

Answer MessageBox(QWidget* owner, const QString& text, Box style, const QString& caption)
{
    // A dialog that refuses before it is shown cannot own a box.
    if (!owner || !owner->window()->isVisible())
        owner = DefaultOwner();
    // On the heap, since the owner may be destroyed while the box is open.
    const QPointer box = new QMessageBox(IconOf(style), caption.isEmpty() ? ApplicationTitle() : caption, {},
                                         QMessageBox::NoButton, owner);
    box->setTextFormat(Qt::PlainText);
    box->setText(text);

    const std::vector<Answer> answers = Answers(style);
    std::vector<QPushButton*> buttons;
    for (const Answer answer : answers)
        buttons.push_back(Tag(box->addButton(Label(answer), QMessageBox::ActionRole), answer));
    const bool second = Bits(style, static_cast<unsigned>(Box::DefaultSecond)) == Box::DefaultSecond;
    box->setDefaultButton(buttons[second && buttons.size() > 1 ? 1 : 0]);
    box->setEscapeButton(buttons.back());

    const NormalCursor cursor;
    box->exec();
    const Answer answer = box && box->clickedButton() ? Answer{ControlId(box->clickedButton())} : answers.back();
    delete box;
    return answer;
}

} // namespace ui
