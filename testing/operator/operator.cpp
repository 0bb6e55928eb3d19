/*
 * Runs a test's action and answers the modal windows that it opens. Act pushes the action's
 * responders onto expected_ as one queue, calls the action and then pumps events until the program
 * is idle. Meanwhile eventFilter notices a modal window being shown and posts a call to Respond,
 * which the window's own modal loop delivers while the action is still on the stack. A responder
 * may call Act again, so queues nest as the windows do.
 */
#include "testing/operator/operator.h"

#include "platform/ui/application.h"
#include "platform/ui/mdi.h"
#include "testing/operator/shots.h"

#include <QtWidgets>
#include <gtest/gtest.h>

namespace twtest {
namespace {

constexpr int kMostRounds = 100'000;

Operator* current = nullptr;

bool BlocksTheOperator(const QWidget* window)
{
    return qobject_cast<const QMenu*>(window) || (qobject_cast<const QDialog*>(window) && window->isModal());
}

std::string Describe(QWidget* window)
{
    return QString("\"%1\" (%2)").arg(window->windowTitle(), Window(window).Texts().join(" | ")).toStdString();
}

} // namespace

Operator::Operator()
{
    current = this;
    qApp->installEventFilter(this);
}

Operator::~Operator()
{
    // Objects handed to deleteLater go now, while Current still answers.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    current = nullptr;
}

Operator& Operator::Current()
{
    if (!current)
        throw CannotDo("this test has no operator");
    return *current;
}

ui::Commands& Operator::FrameCommands()
{
    if (auto* frame = dynamic_cast<ui::MdiFrame*>(ui::MainWindow()))
        return frame->Commands();
    throw CannotDo("there is no main frame");
}

void Operator::Trigger(ui::Id command)
{
    if (!FrameCommands().Run(command))
        throw CannotDo(QString("command %1 is disabled").arg(command));
}

Window Operator::Show(QWidget* window)
{
    Do([window] { ui::BringToTop(window); });
    return Window(window);
}

void Operator::Act(QWidget* target, const std::function<void()>& action, Responders responders)
{
    // The action may delete the window, so it is held by a QPointer and its modality is read
    // beforehand.
    const QPointer window = target ? target->window() : nullptr;
    const bool modal = window && BlocksTheOperator(window);
    if (window && !window->isActiveWindow())
        QApplication::setActiveWindow(window);

    expected_.emplace_back(responders.begin(), responders.end());
    // Pops the queue even when the action throws CannotDo, so that the queues of outer actions
    // stay matched to them.
    const auto done = qScopeGuard([this] { expected_.pop_back(); });
    action();
    // What follows the end of a modal window happens once its caller has gone on, and is the outer action's.
    if (!modal || (window && window->isVisible())) {
        ProcessEvents();
        SaveShots();
    }
    // Reads expected_.back() afresh, since a nested Act may have moved the queues by growing the
    // vector.
    if (const auto unused = expected_.back().size())
        ADD_FAILURE() << unused << " of " << responders.size() << " expected boxes or dialogs did not open";
}

void Operator::ProcessEvents()
{
    for (int round = 0; round < kMostRounds; ++round) {
        // A round that sees no event other than timers means idle. Each round also covers what
        // processEvents leaves out: deferred deletions, and handlers of aboutToBlock, which is
        // emitted by hand because processEvents does not wait here.
        const std::uint64_t before = eventsSeen_;
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        emit QAbstractEventDispatcher::instance()->aboutToBlock();
        // What the idle pass has posted would wake a real event loop.
        QCoreApplication::sendPostedEvents();
        if (eventsSeen_ == before)
            return;
    }
    ADD_FAILURE() << "the program never falls idle";
}

bool Operator::eventFilter(QObject* receiver, QEvent* event)
{
    // Timers that animate or blink would keep the program from ever looking idle.
    if (event->type() != QEvent::Timer)
        ++eventsSeen_;
    if (event->type() == QEvent::Show && !event->spontaneous() && receiver->isWidgetType()) {
        const QPointer window = static_cast<QWidget*>(receiver);
        // Queued, because the Show event arrives in the middle of show(), before the modal loop
        // runs. If the window dies first, Respond gets null and returns.
        if (BlocksTheOperator(window) && !ignored_.contains(ui::TemplateId(window)))
            QMetaObject::invokeMethod(
                this, [this, window] { Respond(window); }, Qt::QueuedConnection);
    }
    return false;
}

// Searches from the innermost action outwards. With a dialog's responder and then a box's given to
// Run, the first is taken off when the dialog opens; its call to Ok pushes an empty queue, so the
// box finds its responder in the queue of Run.
Responder Operator::NextResponder()
{
    for (auto queue = expected_.rbegin(); queue != expected_.rend(); ++queue) {
        if (!queue->empty()) {
            Responder next = std::move(queue->front());
            queue->pop_front();
            return next;
        }
    }
    return {};
}

void Operator::Respond(QWidget* widget)
{
    Window window(widget);
    if (!window.IsOpen())
        return;
    // The event loop calls this, and Qt does not support exceptions passing through it, so a
    // CannotDo becomes a test failure here.
    try {
        if (const Responder responder = NextResponder()) {
            // Lays the window out first, so that shots and clicks use its final geometry.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            SaveShots();
            responder(window);
            if (window.IsOpen())
                ADD_FAILURE() << "left open: " << Describe(widget);
        } else {
            ADD_FAILURE() << "unexpected: " << Describe(widget);
        }
    } catch (const std::exception& error) {
        ADD_FAILURE() << error.what();
    }
    // Hiding ends the window's modal loop and cannot be refused.
    if (window.IsOpen())
        widget->hide();
}

} // namespace twtest
