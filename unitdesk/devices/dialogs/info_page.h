#pragma once

#include "unitdesk/devices/kinds/detail_pane.h"
#include "unitdesk/shell/tabs/tab_window.h"

namespace unitdesk {

/// What a page of an information sheet shows, from top to bottom. Any part may be absent.
struct InfoContent {
    struct Share {
        Text label;
        std::uint32_t total;
        std::uint32_t part;
    };
    struct Check {
        Text label;
        bool set;
    };

    QPixmap picture;
    // Beside the picture, the one or the other.
    LabelledValues identity;
    std::optional<DetailPane::HeadedText> description;

    LabelledValues values;
    LabelledNumbers numbers;
    std::optional<Share> bar;
    std::vector<Check> checks;
};

/// A painted page. It keeps what it was made with, and so outlasts the node that it tells of.
class CInfoPage : public CUDTabSheet {
public:
    QSize minimumSizeHint() const override;

protected:
    explicit CInfoPage(InfoContent content);

private:
    void paintEvent(QPaintEvent* event) override;

    InfoContent content_;
};

} // namespace unitdesk
