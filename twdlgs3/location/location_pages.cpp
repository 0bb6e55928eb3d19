/*
 * Shows and stores a location record on two pages that share the base TextFieldsPage. The
 * constructors bind most controls to fields of the record, and ShowTexts and StoreTexts handle
 * those together. The off-site page treats the location name and the comment itself, because they
 * follow other rules for editing or use another control. The record must outlive the pages.
 */
#include "twdlgs3/location/location_pages.h"

#include "twdlgs3/database/db_file.h"

namespace twdlgs3 {
namespace {

using records::LocationRecord;

// How many characters the record's fields hold.
constexpr int kLocationName = 21;
constexpr int kName = 29;
constexpr int kNumber = 19;
constexpr int kStreet = 49;
constexpr int kState = 19;
constexpr int kZipCode = 15;
constexpr std::size_t kComment = 79;

} // namespace

// Reads the records in the order of their ids until a name agrees byte for byte, so "Vault" and
// "VAULT" count as different. When the file does not open there is nothing to read, and the answer
// is false.
bool LocationNameExists(std::string_view name)
{
    DbFile<LocationRecord> locations;
    for (auto location = locations.First(LocationRecord::ById); location; location = locations.Next()) {
        if (location->locationName == name)
            return true;
    }
    return false;
}

COffSitePage::COffSitePage(Mode mode, LocationRecord& location)
    : TextFieldsPage(595, "Off-Site", mode),
      location_(location),
      locationName_(new TextPair(660, 679, kLocationName)),
      comment_(new FieldPair<CommentField, CommentField>(678, 697, kComment))
{
    // The record holds two addresses; this page binds the location's and CSenderPage the sender's.
    records::Address& address = location.address;
    // clang-format off
    ui::SetLayout(this, ui::Form{
        "&Location:",  locationName_,
        "&Name:",      Bind(661, 680, location.name, kName),
        "&Account #:", Bind(664, 683, location.accountNumber, kNumber),
        "&Contact:",   Bind(662, 681, location.contact, kName),
        "&Phone #:",   Bind(663, 682, address.phoneNumber, kNumber),
        "&Street:",    Bind(665, 684, address.street, kStreet),
        "C&ity:",      Bind(666, 685, address.city, kName),
        "S&tate:",     Bind(667, 686, address.state, kState),
        "&Zip:",       Bind(668, 687, address.zipCode, kZipCode),
        "Countr&y:",   Bind(669, 688, address.country, kName),
        "Co&mment:",   comment_,
    });
    // clang-format on
    Watch({locationName_, comment_});
}

void COffSitePage::OnInitDialog()
{
    TextFieldsPage::OnInitDialog();
    // The name can be typed only while the location is new; afterwards it is fixed.
    locationName_->SetEditable(IsNew());
    comment_->SetEditable(CanEdit());
    // For a new location the fields are not filled, whatever the caller's record holds.
    if (IsNew())
        return;
    locationName_->SetBytes(location_.locationName);
    comment_->SetBytes(location_.comment);
    ShowTexts();
}

bool COffSitePage::SaveOffSite()
{
    const std::string name = locationName_->Bytes();
    // Both checks come before the first assignment, so a refusal leaves the record as it was.
    if (name.empty())
        return Refuse(Text::LocationNameMissing, locationName_->Edit());
    // An existing location would find its own name in the file and be refused, so only a new one
    // is looked up.
    if (IsNew() && LocationNameExists(name))
        return Refuse(Text::LocationExists, locationName_->Edit());
    // These two are not bound to controls, so StoreTexts does not cover them.
    location_.locationName = name;
    location_.comment = comment_->Bytes();
    StoreTexts();
    return true;
}

CSenderPage::CSenderPage(Mode mode, LocationRecord& location) : TextFieldsPage(596, "Sender", mode)
{
    records::Address& address = location.senderAddress;
    // clang-format off
    ui::SetLayout(this, ui::Form{
        "&Company:", Bind(671, 690, location.senderCompany, kName),
        "&Name:",    Bind(670, 689, location.senderName, kName),
        "&Phone #:", Bind(672, 691, address.phoneNumber, kNumber),
        "&Street:",  Bind(673, 692, address.street, kStreet),
        "C&ity:",    Bind(674, 693, address.city, kName),
        "S&tate:",   Bind(675, 694, address.state, kState),
        "&Zip:",     Bind(676, 695, address.zipCode, kZipCode),
        "Countr&y:", Bind(677, 696, address.country, kName),
    });
    // clang-format on
}

void CSenderPage::OnInitDialog()
{
    TextFieldsPage::OnInitDialog();
    if (!IsNew())
        ShowTexts();
}

void CSenderPage::SaveSender()
{
    // A page that was not initialised has not loaded the sender's texts, and storing its fields
    // would overwrite those in the record.
    if (IsInitialised())
        StoreTexts();
}

} // namespace twdlgs3
