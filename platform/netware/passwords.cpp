/*
 * Makes and checks password hashes of the form rounds$salt$key. HashPassword draws a new salt and
 * takes the rounds from the site; MatchesPassword reads both back from the hash, so older hashes
 * still match after the site's rounds change.
 */
#include "platform/netware/passwords.h"

#include "platform/base/text.h"
#include "platform/netware/console.h"
#include "platform/netware/network_database.h"

#include <QPasswordDigestor>
#include <QRandomGenerator>

namespace nw {
namespace {

constexpr int kHashSize = 32;
/// Keeps a damaged hash from stalling a login.
constexpr int kMostRounds = 10'000'000;

QByteArray Derive(std::string_view password, const QByteArray& salt, int rounds)
{
    const QByteArray secret = QByteArray::fromStdString(base::ToUpper(password));
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, secret, salt, rounds, kHashSize).toHex();
}

int SiteRounds()
{
    const auto rounds = Query("HashPassword", [](sql::Database& database) {
        return Require(database.Value<int>("SELECT password_rounds FROM workstation"), kClientFailure);
    });
    // Held to the range that MatchesPassword accepts, since a hash made with more rounds would
    // match no password.
    return std::clamp(rounds.ValueOr(console::kFullPasswordRounds), 1, kMostRounds);
}

} // namespace

std::string HashPassword(std::string_view password)
{
    std::array<quint32, 4> random{};
    QRandomGenerator::system()->generate(random.begin(), random.end());
    // The key is derived from these 32 hex digits, not from the 16 bytes, so MatchesPassword can
    // use the field as it stands.
    const QByteArray salt = QByteArray(reinterpret_cast<const char*>(random.data()), sizeof random).toHex();
    const int rounds = SiteRounds();
    return QByteArrayList{QByteArray::number(rounds), salt, Derive(password, salt, rounds)}.join('$').toStdString();
}

bool MatchesPassword(std::string_view hash, std::string_view password)
{
    if (hash.empty())
        return password.empty();
    const QByteArrayList fields = QByteArray(hash.data(), std::ssize(hash)).split('$');
    const int rounds = fields[0].toInt();
    // The count of fields is tested before any later field is indexed; a first field that is no
    // number has become 0 and fails.
    return fields.size() == 3 && rounds > 0 && rounds <= kMostRounds &&
           Derive(password, fields[1], rounds) == fields[2];
}

} // namespace nw
