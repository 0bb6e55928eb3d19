#pragma once

#include "twdlgs3/node/node_fields.h"
#include "twdlgs3/node/node_page.h"

namespace twdlgs3 {

/// A DOS or Windows workstation, known by its IPX address.
class CNodeIpxPage final : public NodePage {
public:
    CNodeIpxPage(Mode mode, records::NodeRecord& node);

    bool Save() override { return SaveIpxNode(); }

private:
    using VersionPair = FieldPair<VersionField>;
    static constexpr int kIpAddressLength = 15;

    void OnInitDialog() override;
    void ShowSystem();
    bool SaveIpxNode();
    std::array<std::pair<VersionPair*, records::Version*>, 3> Versions() const;

    ComboPair* system_ = new ComboPair(124, 144);
    FieldPair<IpxAddressField>* address_ = new FieldPair<IpxAddressField>(123, 143);
    TextPair* ipAddress_ = new TextPair(137, 157, kIpAddressLength);
    VersionPair* shellVersion_ = new VersionPair(132, 152);
    VersionPair* ipxVersion_ = new VersionPair(133, 153);
    VersionPair* spxVersion_ = new VersionPair(134, 154);
    WordPair* maxDataSize_ = new WordPair(131, 151);
    WordPair* socket_ = new WordPair(136, 156);
};

} // namespace twdlgs3
