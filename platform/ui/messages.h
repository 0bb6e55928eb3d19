#pragma once

// Typed messages between windows.
//
//     struct WM_OL_EXPAND : ui::Message<0x465, bool> { int row; };
//
//     ui::Handle<WM_OL_EXPAND>(this, [this](const WM_OL_EXPAND& message) { return Fill(message.row); });
//     if (ui::Send(parent(), WM_OL_EXPAND{.row = row})) ...

#include <QObject>
#include <QPoint>

#include <cstdint>
#include <functional>
#include <memory>
#include <typeindex>

namespace ui {

template <int Number, class Result = void>
struct Message {
    static constexpr int kNumber = Number;
    using Answer = Result;
};

namespace detail {
void SetHandler(QObject* receiver, std::type_index type, std::shared_ptr<void> handler);
std::shared_ptr<void> FindHandler(const QObject* receiver, std::type_index type);
void PostCall(QObject* receiver, std::type_index type, std::function<void()> call);
void DiscardCalls(const QObject* receiver, std::type_index type);

template <class M>
using Handler = std::function<typename M::Answer(const M&)>;
} // namespace detail

/// Makes the receiver answer messages of this type, in place of any earlier handler.
template <class M>
void Handle(QObject* receiver, detail::Handler<M> handler)
{
    detail::SetHandler(receiver, typeid(M), std::make_shared<detail::Handler<M>>(std::move(handler)));
}

/// Delivers the message now. A null receiver, or one without a handler, answers zero, false or null.
template <class M>
typename M::Answer Send(const QObject* receiver, const M& message)
{
    if (const auto handler = detail::FindHandler(receiver, typeid(M)))
        return (*static_cast<detail::Handler<M>*>(handler.get()))(message);
    return typename M::Answer();
}

/// Delivers the message from the event loop, in the order of posting, unless the receiver is gone by then.
template <class M>
void Post(QObject* receiver, M message)
{
    detail::PostCall(receiver, typeid(M), [receiver, message = std::move(message)] { Send(receiver, message); });
}

/// Drops the messages of this type that are still waiting for the receiver.
template <class M>
void DiscardPosted(const QObject* receiver)
{
    detail::DiscardCalls(receiver, typeid(M));
}

/// Asks the main window to show a command's prompt in its status bar.
struct WM_SETMESSAGESTRING : Message<0x362> {
    /// Stands for the prompt of a program that is doing nothing.
    static constexpr int kIdle = 0xE001;
    int command = kIdle;
};

/// Asks for help on a context, or with 0 on whatever the receiver is doing. True when it has shown help.
struct WM_COMMANDHELP : Message<0x365, bool> {
    std::uint32_t context = 0;
};

/// Asks for the help context at a point of the receiver; 0 passes the question on to its parent.
struct WM_HELPHITTEST : Message<0x366, std::uint32_t> {
    QPoint point;
};

} // namespace ui
