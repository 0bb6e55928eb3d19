#pragma once

// The two pages of a media location. Both show and save straight into the record that they are given.

#include "common/records/location_record.h"
#include "twdlgs3/location/comment_field.h"
#include "twdlgs3/sheet/text_fields_page.h"

namespace twdlgs3 {

/// Case counts. False also when the file cannot be opened.
bool LocationNameExists(std::string_view name);

/// Where the media are kept. The location's name can be entered only for a new record.
class COffSitePage final : public TextFieldsPage {
public:
    COffSitePage(Mode mode, records::LocationRecord& location);

    /// False, with the record unchanged, when the name is missing or taken.
    bool SaveOffSite();

private:
    void OnInitDialog() override;

    records::LocationRecord& location_;
    TextPair* locationName_;
    FieldPair<CommentField, CommentField>* comment_;
};

/// Who ships the media there.
class CSenderPage final : public TextFieldsPage {
public:
    CSenderPage(Mode mode, records::LocationRecord& location);

    void SaveSender();

private:
    void OnInitDialog() override;
};

} // namespace twdlgs3
