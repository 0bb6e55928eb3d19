/*
 * Keeps a mailbox for each receiver, with one slot per message type for its handler and a
 * generation count. PostCall notes the count and DiscardCalls raises it, which cancels the calls
 * posted before without touching the queue.
 */
#include "platform/ui/messages.h"

#include "platform/ui/attachment.h"

namespace ui::detail {
namespace {

struct Slot {
    std::shared_ptr<void> handler;
    /// A posted message is delivered only while this has the value it had at posting.
    unsigned generation = 0;
};

using Mailbox = Attachment<std::unordered_map<std::type_index, Slot>>;

} // namespace

void SetHandler(QObject* receiver, std::type_index type, std::shared_ptr<void> handler)
{
    Mailbox::Of(receiver).data[type].handler = std::move(handler);
}

std::shared_ptr<void> FindHandler(const QObject* receiver, std::type_index type)
{
    Mailbox* mailbox = Mailbox::Find(receiver);
    // The caller shares ownership, so a handler that is replaced while it runs stays alive.
    return mailbox ? mailbox->data[type].handler : nullptr;
}

void PostCall(QObject* receiver, std::type_index type, std::function<void()> call)
{
    if (!receiver)
        return;
    Mailbox& mailbox = Mailbox::Of(receiver);
    const Slot& slot = mailbox.data[type];
    // The reference holds because an unordered_map does not move its elements when it grows.
    auto deliver = [&slot, generation = slot.generation, call = std::move(call)] {
        if (slot.generation == generation)
            call();
    };
    QMetaObject::invokeMethod(&mailbox, std::move(deliver), Qt::QueuedConnection);
}

void DiscardCalls(const QObject* receiver, std::type_index type)
{
    if (Mailbox* mailbox = Mailbox::Find(receiver))
        ++mailbox->data[type].generation;
}

} // namespace ui::detail
