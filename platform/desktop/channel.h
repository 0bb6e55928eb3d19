#pragma once

// Packets between programs, over local sockets that only the same user on the same site can reach.

#include "platform/base/files.h"

#include <QObject>

#include <functional>
#include <memory>
#include <vector>

class QLocalSocket;
class QSocketNotifier;
class QTimer;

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

/// The listening end of a named channel. A peer that sends anything but packets is dropped. Each peer is served one
/// packet at a time, in the order in which it sent them, and the peers take turns; a peer whose answer is still to come
/// waits for it alone, while the others are read and answered. Each peer is bounded: it is read at most one packet
/// ahead, so that the system holds back a peer that sends faster than it is served; one that leaves unread more than
/// 64 KB of answers is dropped; and a listener serves at most `kMostPeers` at once, refusing the rest.
class Listener {
public:
    using Peer = std::uint32_t;

    static constexpr std::size_t kMostPeers = 200;

    /// The answer to one packet, which a handler may keep and give later: the peer's next packet waits for it. Only the
    /// first answer counts, and an empty one sends nothing. One that is never given is given empty once its last copy
    /// goes. When the peer has left meanwhile, what it had still sent is dropped unread.
    class Answer {
    public:
        /// What the channel keeps of it.
        struct Pending;
        explicit Answer(std::shared_ptr<Pending> pending) : pending_(std::move(pending)) {}

        void operator()(const Packet& answer) const;
        /// Whether the peer has left, or closed its end, so that nobody would read the answer.
        bool PeerHasGone() const;

    private:
        std::shared_ptr<Pending> pending_;
    };

    struct Handlers {
        /// What it returns is sent back, unless that is empty.
        std::function<Packet(Peer, const Packet&)> receive;
        std::function<void(Peer)> disconnect;
        /// In place of `receive`: the handler gives the answer when it has it, perhaps after it has returned.
        std::function<void(Peer, const Packet&, Answer)> receiveLater;
    };

    /// Null when somebody else listens under that name, or no socket can be made.
    static std::unique_ptr<Listener> Open(std::string_view name, Handlers handlers);
    ~Listener();

private:
    explicit Listener(Handlers handlers);
    bool Listen(const base::HostPath& path);
    void Accept();

    std::shared_ptr<Listening> listening_;
    /// The parent of the peers' sockets.
    std::unique_ptr<QObject> peers_;
    std::unique_ptr<QSocketNotifier> incoming_;
    /// Runs while the listener waits for descriptors to be freed.
    std::unique_ptr<QTimer> acceptAgain_;
    int descriptor_ = -1;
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
