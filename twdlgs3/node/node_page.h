#pragma once

#include "common/records/node_record.h"
#include "twdlgs3/sheet/text_fields_page.h"

namespace twdlgs3 {

/// What the pages of the three kinds of node share. Each shows and saves straight into the record that it is given.
/// The record's key, its address, can be entered only for a new node.
class NodePage : public TextFieldsPage {
public:
    /// False, with the record unchanged, when a check fails.
    virtual bool Save() = 0;

protected:
    // How many characters the record's fields hold.
    static constexpr int kAddressLength = 65;
    static constexpr int kNodeNameLength = 49;
    static constexpr int kHardwareLength = 15;

    NodePage(ui::Id templateId, Mode mode, records::NodeRecord& node);

    static QString SystemName(records::NodeSystem system);

    void OnInitDialog() override;
    /// Stores the bound texts and the key, and dates the record today, whatever "Modified On" shows.
    void Store(records::AddressKind kind, std::string address);

    records::NodeRecord& node_;
    TextPair* description_;
    TextPair* loginName_;
    DatePair* modified_ = new DatePair(138, 158);
};

} // namespace twdlgs3
