#include "platform/desktop/channel.h"

#include "platform/base/bytes.h"
#include "platform/base/directory_lock.h"
#include "platform/base/locations.h"
#include "platform/base/text.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QEventLoop>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QSocketNotifier>
#include <QTimer>

#include <atomic>
#include <deque>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace desktop {
namespace {

// A packet travels as its 32-bit length, then each field as its 32-bit length and its bytes.
constexpr std::size_t kLengthSize = 4;
constexpr std::size_t kLargestPacket = 64 * 1024;
constexpr int kSocketTimeout = 1000;
/// A peer that leaves more of its answers unread is dropped.
constexpr qint64 kMostUnread = 64 * 1024;
/// How long a listener that cannot accept a peer, for want of descriptors, waits before it tries again.
constexpr std::chrono::milliseconds kAcceptAgain{100};

std::string WithLength(std::string_view content)
{
    std::array<std::uint8_t, kLengthSize> length{};
    base::RecordWriter(length).U32(0, static_cast<std::uint32_t>(content.size()));
    return std::string(base::AsText(length)).append(content);
}

/// Leaves the packet to the socket, without waiting for it to go; false when it is too large or the peer has gone.
bool Send(QLocalSocket& socket, const Packet& packet)
{
    std::string fields;
    for (const std::string& field : packet)
        fields += WithLength(field);
    if (fields.size() > kLargestPacket || socket.state() != QLocalSocket::ConnectedState)
        return false;
    socket.write(QByteArray::fromStdString(WithLength(fields)));
    socket.flush();
    return true;
}

/// Waits a while for the packet to go, as a caller does.
bool Write(QLocalSocket& socket, const Packet& packet)
{
    return Send(socket, packet) && (socket.bytesToWrite() == 0 || socket.waitForBytesWritten(kSocketTimeout));
}

/// Whether the peer has closed its end. The socket cannot tell while its read buffer is full, since it reads no more.
bool HasGone(QLocalSocket& socket)
{
    if (socket.state() != QLocalSocket::ConnectedState)
        return true;
    pollfd descriptor{.fd = static_cast<int>(socket.socketDescriptor()), .events = POLLRDHUP};
    return ::poll(&descriptor, 1, 0) > 0 && (descriptor.revents & (POLLRDHUP | POLLHUP | POLLERR)) != 0;
}

/// A socket whose read buffer has filled reads no more from the system until it is asked for more than the buffer
/// holds, which a peek does not do. Reading in a transaction asks, and leaves what it read to the next packet.
std::nullopt_t ReadOn(QLocalSocket& socket, qint64 whole)
{
    socket.startTransaction();
    socket.read(whole);
    socket.rollbackTransaction();
    return std::nullopt;
}

/// Nothing while the packet is incomplete; an empty packet when the bytes are none.
std::optional<Packet> Read(QLocalSocket& socket)
{
    if (socket.bytesAvailable() < qint64{kLengthSize})
        return ReadOn(socket, kLengthSize);
    const std::string header = socket.peek(kLengthSize).toStdString();
    const std::size_t size = base::RecordReader(base::AsBytes(header)).U32(0);
    if (size > kLargestPacket)
        return Packet();
    const auto whole = static_cast<qint64>(kLengthSize + size);
    if (socket.bytesAvailable() < whole)
        return ReadOn(socket, whole);

    const std::string bytes = socket.read(whole).toStdString();
    const base::RecordReader in(base::AsBytes(bytes));
    Packet packet;
    for (std::size_t offset = kLengthSize; offset < bytes.size() && in.Ok();) {
        packet.emplace_back(base::AsText(in.Slice(offset + kLengthSize, in.U32(offset))));
        offset += kLengthSize + packet.back().size();
    }
    return in.Ok() ? packet : Packet();
}

} // namespace

struct Listening;

/// One peer of a listener. A handler may end the listener, or wait in an event loop while its peer leaves.
struct Link {
    QPointer<QLocalSocket> socket;
    std::shared_ptr<Listening> listening;
    Listener::Peer peer;
    /// In the queue of turns.
    bool waiting = false;
    /// The answer to its last packet is still to come.
    bool answering = false;
    bool gone = false;
};

/// What the peers of one listener share. The peers take turns, a packet each, in the order in which they sent; a peer
/// whose answer is still to come leaves its turns to the others until it has it.
struct Listening {
    Listener::Handlers handlers;
    bool turnPosted = false;
    std::deque<std::weak_ptr<Link>> turns;
};

struct Listener::Answer::Pending {
    std::weak_ptr<Link> link;
    bool given = false;
    /// The handler has returned without it.
    bool late = false;

    Pending(std::weak_ptr<Link> link) : link(std::move(link)) {}
    Pending(const Pending&) = delete;
    Pending& operator=(const Pending&) = delete;
    ~Pending() { Give({}); }

    void Give(const Packet& answer);
};

namespace {

void TakeTurn(const std::shared_ptr<Listening>& listening);

/// Between two packets the event loop runs, so that a loop which has been told to end, as on SIGTERM, ends before the
/// next packet can open another.
void PostTurn(const std::shared_ptr<Listening>& listening)
{
    if (listening->turns.empty() || !QCoreApplication::instance() || std::exchange(listening->turnPosted, true))
        return;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [weak = std::weak_ptr(listening)] {
            if (const auto listening = weak.lock()) {
                listening->turnPosted = false;
                TakeTurn(listening);
            }
        },
        Qt::QueuedConnection);
}

/// The peer waits for its turn, unless it does already.
void Queue(const std::shared_ptr<Link>& link)
{
    if (!std::exchange(link->waiting, true))
        link->listening->turns.push_back(link);
}

void Handle(const std::shared_ptr<Link>& link, const Packet& packet)
{
    const Listener::Handlers& handlers = link->listening->handlers;
    link->answering = true;
    const auto pending = std::make_shared<Listener::Answer::Pending>(link);
    const Listener::Answer answer(pending);
    if (handlers.receiveLater)
        handlers.receiveLater(link->peer, packet, answer);
    else
        answer(handlers.receive(link->peer, packet));
    pending->late = true;
}

/// Serves one packet of the next peer in turn, or sees it off when it has left.
void TakeTurn(const std::shared_ptr<Listening>& listening)
{
    std::shared_ptr<Link> link;
    while (!link && !listening->turns.empty()) {
        link = listening->turns.front().lock();
        listening->turns.pop_front();
    }
    if (!link)
        return;
    link->waiting = false;
    if (link->gone || !link->socket || link->answering)
        return PostTurn(listening);

    if (const auto packet = Read(*link->socket); packet && packet->empty()) {
        link->socket->abort();
    } else if (packet) {
        Handle(link, *packet);
        return PostTurn(listening);
    }
    if (link->socket && link->socket->state() == QLocalSocket::UnconnectedState) {
        link->gone = true;
        link->socket->deleteLater();
        if (listening->handlers.disconnect)
            listening->handlers.disconnect(link->peer);
    }
    PostTurn(listening);
}

/// The peer has sent something or left: it waits for its turn.
void Serve(const std::shared_ptr<Link>& link)
{
    if (link->gone)
        return;
    Queue(link);
    TakeTurn(link->listening);
}

} // namespace

void Listener::Answer::Pending::Give(const Packet& answer)
{
    const auto peer = link.lock();
    if (std::exchange(given, true) || !peer || peer->gone || !peer->socket)
        return;
    peer->answering = false;
    QLocalSocket& socket = *peer->socket;
    // What a peer that has left had sent meanwhile asked for answers that nobody reads.
    if (late && HasGone(socket))
        socket.abort();
    else if (!answer.empty() && (!Send(socket, answer) || socket.bytesToWrite() > kMostUnread))
        socket.abort();
    Queue(peer);
    PostTurn(peer->listening);
}

void Listener::Answer::operator()(const Packet& answer) const
{
    pending_->Give(answer);
}

bool Listener::Answer::PeerHasGone() const
{
    const auto peer = pending_->link.lock();
    return !peer || peer->gone || !peer->socket || HasGone(*peer->socket);
}

namespace {

/// Whether a living program has the socket. A datagram socket cannot connect to a listener, but the refusal tells it
/// from the file that a killed program left behind; and unlike a real connection, the attempt wakes nobody.
bool IsBound(const base::HostPath& path)
{
    sockaddr_un address{.sun_family = AF_UNIX};
    base::CopyText(address.sun_path, path.native());
    const int probe = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    const bool bound =
        ::connect(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 && errno == EPROTOTYPE;
    ::close(probe);
    return bound;
}

std::string SitePrefix()
{
    std::error_code error;
    return Digest(std::filesystem::weakly_canonical(base::SiteDirectory(), error).native()) + '.';
}

QString SocketPath(std::string_view name)
{
    const base::HostPath directory = SocketDirectory();
    return directory.empty() ? QString() : QString::fromStdString(directory / SitePrefix().append(name));
}

} // namespace

std::string Digest(std::string_view text)
{
    const QByteArrayView bytes(text.data(), static_cast<qsizetype>(text.size()));
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).first(6).toHex().toStdString();
}

base::HostPath SocketDirectory()
{
    return base::RuntimeDirectory();
}

std::vector<std::string> OpenChannels(std::string_view prefix)
{
    const std::string site = SitePrefix();
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(SocketDirectory(), error)) {
        const std::string file = entry.path().filename();
        if (file.starts_with(site + std::string(prefix)) && IsBound(entry.path()))
            names.push_back(file.substr(site.size()));
    }
    std::ranges::sort(names);
    return names;
}

Listener::Listener(Handlers handlers)
    : listening_(std::make_shared<Listening>(Listening{.handlers = std::move(handlers)})),
      peers_(std::make_unique<QObject>())
{
}

Listener::~Listener()
{
    for (QLocalSocket* socket : peers_->findChildren<QLocalSocket*>())
        socket->disconnect();
    acceptAgain_.reset();
    incoming_.reset();
    if (path_.empty())
        return;
    // A program that starts now may already have bound a socket of this name, once this one has stopped answering. The
    // lock keeps it from doing so while this one goes, and only the file that this one made is removed.
    const base::DirectoryLock lock(path_.parent_path());
    struct stat status {};
    if (::lstat(path_.c_str(), &status) == 0 && status.st_dev == device_ && status.st_ino == inode_)
        ::unlink(path_.c_str());
    ::close(descriptor_);
}

void RemoveStaleSockets()
{
    const base::HostPath directory = SocketDirectory();
    if (directory.empty())
        return;
    const base::DirectoryLock lock(directory);
    const std::string site = SitePrefix();
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(directory, error)) {
        if (entry.path().filename().native().starts_with(site) && entry.is_socket(error) && !IsBound(entry.path()))
            std::filesystem::remove(entry.path(), error);
    }
}

std::unique_ptr<Listener> Listener::Open(std::string_view name, Handlers handlers)
{
    const QString path = SocketPath(name);
    if (path.isEmpty())
        return nullptr;
    const base::DirectoryLock lock(SocketDirectory());
    if (IsBound(path.toStdString()))
        return nullptr;
    // What is left belongs to a program that was killed.
    QLocalServer::removeServer(path);
    std::unique_ptr<Listener> listener(new Listener(std::move(handlers)));
    return listener->Listen(path.toStdString()) ? std::move(listener) : nullptr;
}

// The socket is bound under a name of its own and then given the channel's name, so that the channel's name never
// stands for a socket that does not listen yet. The listener accepts its peers itself: Qt's server closes for good when
// an accept fails, as it does when the program has run out of descriptors.
bool Listener::Listen(const base::HostPath& path)
{
    static std::atomic<unsigned> listeners = 0;
    const base::HostPath bound =
        path.parent_path() / (SitePrefix() + '~' + std::to_string(getpid()) + '.' + std::to_string(++listeners));
    sockaddr_un address{.sun_family = AF_UNIX};
    if (path.native().size() >= sizeof address.sun_path || bound.native().size() >= sizeof address.sun_path)
        return false;
    base::CopyText(address.sun_path, bound.native());
    const int descriptor = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    const bool made = descriptor >= 0 && ::bind(descriptor, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    const bool named = made && ::listen(descriptor, SOMAXCONN) == 0 && ::rename(bound.c_str(), path.c_str()) == 0;
    struct stat status {};
    if (!named || ::lstat(path.c_str(), &status) != 0) {
        ::unlink((named ? path : bound).c_str());
        if (descriptor >= 0)
            ::close(descriptor);
        return false;
    }
    descriptor_ = descriptor;
    path_ = path;
    device_ = status.st_dev;
    inode_ = status.st_ino;
    incoming_ = std::make_unique<QSocketNotifier>(descriptor, QSocketNotifier::Read);
    QObject::connect(incoming_.get(), &QSocketNotifier::activated, peers_.get(), [this] { Accept(); });
    acceptAgain_ = std::make_unique<QTimer>();
    acceptAgain_->setSingleShot(true);
    acceptAgain_->setInterval(kAcceptAgain);
    QObject::connect(acceptAgain_.get(), &QTimer::timeout, incoming_.get(), [this] { incoming_->setEnabled(true); });
    return true;
}

void Listener::Accept()
{
    for (;;) {
        const int descriptor = ::accept4(descriptor_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (descriptor < 0 && (errno == EINTR || errno == ECONNABORTED))
            continue;
        if (descriptor < 0) {
            // Out of descriptors or memory: the peer stays in the backlog, and the listener tries again a little later.
            if (errno != EAGAIN && errno != EWOULDBLOCK) {
                incoming_->setEnabled(false);
                acceptAgain_->start();
            }
            return;
        }
        auto* socket = new QLocalSocket(peers_.get());
        if (peers_->children().size() > qsizetype{kMostPeers} || !socket->setSocketDescriptor(descriptor)) {
            // Refused: the peer finds its connection closed.
            delete socket;
            ::close(descriptor);
            continue;
        }
        socket->setReadBufferSize(kLengthSize + kLargestPacket);
        // Queued, so that a handler never runs inside a signal of the socket.
        const auto serve = [link = std::make_shared<Link>(Link{socket, listening_, ++lastPeer_})] { Serve(link); };
        QObject::connect(socket, &QLocalSocket::readyRead, socket, serve, Qt::QueuedConnection);
        QObject::connect(socket, &QLocalSocket::disconnected, socket, serve, Qt::QueuedConnection);
    }
}

Connection::Connection() : socket_(std::make_unique<QLocalSocket>()) {}

Connection::~Connection() = default;

std::unique_ptr<Connection> Connection::Open(std::string_view name)
{
    const QString path = SocketPath(name);
    if (path.isEmpty())
        return nullptr;
    std::unique_ptr<Connection> connection(new Connection);
    connection->socket_->connectToServer(path);
    return connection->socket_->state() == QLocalSocket::ConnectedState ? std::move(connection) : nullptr;
}

bool Connection::Post(const Packet& packet)
{
    return Write(*socket_, packet);
}

Packet Connection::Ask(const Packet& packet, std::chrono::milliseconds patience)
{
    if (!Post(packet))
        return {};
    // The other program lives in real time, whatever clock this one has.
    QEventLoop loop;
    QTimer timeout;
    timeout.setSingleShot(true);
    timeout.callOnTimeout(&loop, &QEventLoop::quit);
    timeout.start(patience);
    QObject::connect(socket_.get(), &QLocalSocket::readyRead, &loop, &QEventLoop::quit);
    QObject::connect(socket_.get(), &QLocalSocket::disconnected, &loop, &QEventLoop::quit);
    for (;;) {
        if (auto answer = Read(*socket_))
            return *answer;
        if (!timeout.isActive() || socket_->state() != QLocalSocket::ConnectedState || loop.exec() != 0)
            break;
    }
    // A late answer must not be taken for that of the next question.
    socket_->abort();
    return {};
}

bool PostTo(std::string_view name, const Packet& packet)
{
    const auto connection = Connection::Open(name);
    return connection && connection->Post(packet);
}

} // namespace desktop
