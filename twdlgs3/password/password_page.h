#pragma once

#include "common/records/password_record.h"
#include "twdlgs3/sheet/record_page.h"

namespace twdlgs3 {

/// The login with which the product enters one server for one owner. The server can be chosen only for a new record.
class CPasswordPage final : public CRecordPage {
public:
    /// `newOwner` owns the record in `Mode::New`; `host` is the server that keeps the database.
    CPasswordPage(Mode mode, records::PasswordRecord& login, records::ObjectId newOwner, std::string host);

    /// False, with the record unchanged, when the entry is incomplete, there is one already, or a name could not be
    /// written.
    bool SavePassword();

private:
    static constexpr int kLoginNameLength = 514;
    /// One more than is stored.
    static constexpr int kTypedPasswordLength = 50;

    void OnInitDialog() override;
    void ListServers();
    /// The record with the ids of what the page shows; 0 where there is none. Empty when TWOBJECT.DB could not
    /// take a new name.
    std::optional<records::PasswordRecord> WithEnteredIds() const;

    Mode mode_;
    records::PasswordRecord& login_;
    records::ObjectId owner_;
    std::string host_;
    std::string storedLoginName_;

    QLabel* title_ = ui::Control<QLabel>(857);
    ComboPair* server_ = new ComboPair(856, 861);
    TextPair* loginName_ = new TextPair(855, 860, kLoginNameLength);
    FieldPair<ui::PasswordField, ui::PasswordField>* password_ =
        new FieldPair<ui::PasswordField, ui::PasswordField>(858, 863, kTypedPasswordLength);
};

} // namespace twdlgs3
