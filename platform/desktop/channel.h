#pragma once

// Packets between programs, over local sockets that only the same user on the same site can reach.

#include "platform/base/files.h"

#include <QObject>

#include <functional>
#include <memory>
#include <vector>

class QLocalServer;
class QLocalSocket;

namespace desktop {

struct Listening;

/// A verb and its arguments, each any bytes. At most 64 KB in all.
using Packet = std::vector<std::string>;

/// The user's private directory of sockets; empty when it cannot be had.
base::HostPath SocketDirectory();

/// Removes the sockets of this site on which nobody listens any more: what programs that were killed have left.
void RemoveStaleSockets();

/// The channels of this site whose names begin with the prefix and on which somebody listens.
std::vector<std::string> OpenChannels(std::string_view prefix);

/// The listening end of a named channel. A peer that sends anything but packets is dropped. Packets are handled one at
/// a time, whichever peers send them: one that comes while the handler runs waits until it has returned.
class Listener {
public:
    using Peer = std::uint32_t;

    struct Handlers {
        /// What it returns is sent back, unless that is empty. It may run an event loop, inside which no other packet
        /// of this listener is handled.
        std::function<Packet(Peer, const Packet&)> receive;
        std::function<void(Peer)> disconnect;
    };

    /// Null when somebody else listens under that name, or no socket can be made.
    static std::unique_ptr<Listener> Open(std::string_view name, Handlers handlers);
    ~Listener();

private:
    explicit Listener(Handlers handlers);
    bool Listen(const base::HostPath& path);
    void Accept();

    std::shared_ptr<Listening> listening_;
    std::unique_ptr<QLocalServer> server_;
    Peer lastPeer_ = 0;
    /// The socket's file, which the listener removes only while it is still its own.
    base::HostPath path_;
    std::uint64_t device_ = 0;
    std::uint64_t inode_ = 0;
};

/// The calling end of a channel.
class Connection {
public:
    /// Null when nobody listens under that name.
    static std::unique_ptr<Connection> Open(std::string_view name);
    ~Connection();

    bool Post(const Packet& packet);
    /// Dispatches events until the answer is there. Empty when the listener goes or stays silent for `patience`.
    Packet Ask(const Packet& packet, std::chrono::milliseconds patience);

private:
    Connection();

    std::unique_ptr<QLocalSocket> socket_;
};

/// Sends one packet that needs no answer.
bool PostTo(std::string_view name, const Packet& packet);

/// A short stand-in for any text, fit for a channel's name.
std::string Digest(std::string_view text);

} // namespace desktop
