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
#include <QTimer>

#include <atomic>
#include <deque>

#include <fcntl.h>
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

std::string WithLength(std::string_view content)
{
    std::array<std::uint8_t, kLengthSize> length{};
    base::RecordWriter(length).U32(0, static_cast<std::uint32_t>(content.size()));
    return std::string(base::AsText(length)).append(content);
}

bool Write(QLocalSocket& socket, const Packet& packet)
{
    std::string fields;
    for (const std::string& field : packet)
        fields += WithLength(field);
    if (fields.size() > kLargestPacket || socket.state() != QLocalSocket::ConnectedState)
        return false;
    socket.write(QByteArray::fromStdString(WithLength(fields)));
    socket.flush();
    return socket.bytesToWrite() == 0 || socket.waitForBytesWritten(kSocketTimeout);
}

/// Nothing while the packet is incomplete; an empty packet when the bytes are none.
std::optional<Packet> Read(QLocalSocket& socket)
{
    if (socket.bytesAvailable() < qint64{kLengthSize})
        return std::nullopt;
    const std::string header = socket.peek(kLengthSize).toStdString();
    const std::size_t size = base::RecordReader(base::AsBytes(header)).U32(0);
    if (size > kLargestPacket)
        return Packet();
    const auto whole = static_cast<qint64>(kLengthSize + size);
    if (socket.bytesAvailable() < whole)
        return std::nullopt;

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
    bool waiting = false;
    bool gone = false;
};

/// What the peers of one listener share. Its handler runs for one packet at a time: a packet that comes while it runs,
/// in an event loop of a box or a window that it opens, waits for it on any connection, so that boxes come one after
/// another and never one inside the other. The peers take turns, a packet each, in the order in which they sent.
struct Listening {
    Listener::Handlers handlers;
    bool busy = false;
    bool turnPosted = false;
    std::deque<std::weak_ptr<Link>> turns;
};

namespace {

void TakeTurn(const std::shared_ptr<Listening>& listening);

/// Between two packets the event loop runs, so that a loop which has been told to end, as on SIGTERM, ends before the
/// next packet can open another.
void PostTurn(const std::shared_ptr<Listening>& listening)
{
    if (listening->turns.empty() || std::exchange(listening->turnPosted, true))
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

/// Serves one packet of the next peer in turn, or sees it off when it has left.
void TakeTurn(const std::shared_ptr<Listening>& listening)
{
    if (listening->busy)
        return;
    std::shared_ptr<Link> link;
    while (!link && !listening->turns.empty()) {
        link = listening->turns.front().lock();
        listening->turns.pop_front();
    }
    if (!link)
        return;
    link->waiting = false;
    if (link->gone || !link->socket)
        return PostTurn(listening);

    if (const auto packet = Read(*link->socket); packet && packet->empty()) {
        link->socket->abort();
    } else if (packet) {
        listening->busy = true;
        const Packet answer = listening->handlers.receive(link->peer, *packet);
        listening->busy = false;
        if (link->socket && !answer.empty())
            Write(*link->socket, answer);
        if (link->socket && !std::exchange(link->waiting, true))
            listening->turns.push_back(link);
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
    if (!std::exchange(link->waiting, true))
        link->listening->turns.push_back(link);
    TakeTurn(link->listening);
}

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
      server_(std::make_unique<QLocalServer>())
{
    QObject::connect(server_.get(), &QLocalServer::newConnection, server_.get(), [this] { Accept(); });
}

Listener::~Listener()
{
    for (QLocalSocket* socket : server_->findChildren<QLocalSocket*>())
        socket->disconnect();
    if (path_.empty())
        return;
    // A program that starts now may already have bound a socket of this name, once this one has stopped answering. The
    // lock keeps it from doing so while this one goes, and only the file that this one made is removed.
    const base::DirectoryLock lock(path_.parent_path());
    struct stat status {};
    if (::lstat(path_.c_str(), &status) == 0 && status.st_dev == device_ && status.st_ino == inode_)
        ::unlink(path_.c_str());
    server_->close();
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

// Qt's server removes the file of the name that it was bound to when it closes, even when another program's socket
// has taken that name meanwhile. So the socket is bound under a name of its own and then given the channel's name, and
// Qt knows only the first, which no longer exists.
bool Listener::Listen(const base::HostPath& path)
{
    static std::atomic<unsigned> listeners = 0;
    const base::HostPath bound =
        path.parent_path() / (SitePrefix() + '~' + std::to_string(getpid()) + '.' + std::to_string(++listeners));
    sockaddr_un address{.sun_family = AF_UNIX};
    if (path.native().size() >= sizeof address.sun_path || bound.native().size() >= sizeof address.sun_path)
        return false;
    base::CopyText(address.sun_path, bound.native());
    const int descriptor = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const bool made = descriptor >= 0 && ::bind(descriptor, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    const bool named = made && ::listen(descriptor, SOMAXCONN) == 0 && ::rename(bound.c_str(), path.c_str()) == 0;
    struct stat status {};
    if (!named || ::lstat(path.c_str(), &status) != 0 || !server_->listen(descriptor)) {
        ::unlink((named ? path : bound).c_str());
        if (descriptor >= 0)
            ::close(descriptor);
        return false;
    }
    path_ = path;
    device_ = status.st_dev;
    inode_ = status.st_ino;
    return true;
}

void Listener::Accept()
{
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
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
