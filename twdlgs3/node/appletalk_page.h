#pragma once

#include "twdlgs3/node/node_fields.h"
#include "twdlgs3/node/node_page.h"

namespace twdlgs3 {

/// An AppleTalk node. Its name is the record's key, and its IPX address the record's second name.
class CNodeAppleTalkPage final : public NodePage {
public:
    CNodeAppleTalkPage(Mode mode, records::NodeRecord& node);

    bool Save() override { return SaveAppleTalkNode(); }

private:
    void OnInitDialog() override;
    /// The one to store, which may be the empty text; nothing when the operator typed an invalid one.
    std::optional<std::string> IpxAddress() const;
    bool SaveAppleTalkNode();

    ui::ValueField* system_ = ui::Control<ui::ValueField>(124);
    TextPair* name_ = new TextPair(125, 145, kAddressLength);
    FieldPair<IpxAddressField>* ipxAddress_ = new FieldPair<IpxAddressField>(123, 143);
    WordPair* socket_ = new WordPair(136, 156);
};

} // namespace twdlgs3
