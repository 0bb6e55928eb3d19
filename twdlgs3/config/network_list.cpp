/*
 * Edits a sorted list of network patterns whose rows are the only copy until Networks reads them
 * back into the record's array. Typed text passes through ParseNetworkPattern before Insert finds
 * its place. Changes by the operator are reported through changed_, whereas filling the list with
 * Show is not.
 */
#include "twdlgs3/config/network_list.h"

#include "platform/base/text.h"
#include "twdlgs3/helpers/text_helpers.h"
#include "twdlgs3/sheet/record_page.h"

namespace twdlgs3 {
namespace {

// The record's array has a fixed size, which also limits the rows.
constexpr int kMostNetworks = std::tuple_size_v<records::Networks>;
constexpr QSize kListSize(120, 96);

} // namespace

std::optional<std::string> ParseNetworkPattern(std::string_view text)
{
    std::string pattern = UpperCaseText(std::string(text));
    // "00c0ff?1" is accepted as "00C0FF?1", while "12345" fails on its length.
    if (pattern.size() != kNetworkDigits || pattern.find_first_not_of("0123456789ABCDEF?") != std::string::npos)
        return std::nullopt;
    return pattern;
}

NetworkList::NetworkList(Ids ids, std::function<void()> changed)
    : changed_(std::move(changed)),
      list_(ui::Control<QListWidget>(ids.list)),
      entry_(ui::Control<ui::TextField>(ids.entry, static_cast<int>(kNetworkDigits))),
      add_(ui::Control<QPushButton>(ids.add, "<< Add")),
      delete_(ui::Control<QPushButton>(ids.remove, "Delete"))
{
    using namespace ui;
    list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list_->setFixedSize(kListSize);
    entry_->SetUpperCase(true);
    SetLayout(this, Row{list_, Column{Row{add_, entry_}, Row{delete_, Stretch{}}, Stretch{}}});
    layout()->setContentsMargins({});
    OnClick(add_, [this] { Add(); });
    OnClick(delete_, [this] { DeleteSelected(); });
}

void NetworkList::Show(const records::Networks& networks)
{
    // Empty entries are skipped, so gaps in the record close up.
    for (const std::string& network : networks) {
        if (!network.empty())
            Insert(base::ToQString(network));
    }
}

records::Networks NetworkList::Networks() const
{
    // The index is not checked here: Show adds at most one row per array entry, and Add stops when
    // the list is full.
    records::Networks networks;
    for (int row = 0; row < list_->count(); ++row)
        networks[row] = base::ToBytes(list_->item(row)->text());
    return networks;
}

void NetworkList::DisableEditing()
{
    // The type is spelled out because these different pointer types would not deduce a common one.
    for (QWidget* control : std::initializer_list<QWidget*>{entry_, add_, delete_})
        control->setEnabled(false);
}

void NetworkList::Insert(const QString& network)
{
    int row = 0;
    while (row < list_->count() && base::CompareText(list_->item(row)->text(), network) <= 0)
        ++row;
    list_->insertItem(row, network);
}

void NetworkList::Add()
{
    if (list_->count() >= kMostNetworks || entry_->text().isEmpty())
        return;
    const auto pattern = ParseNetworkPattern(entry_->Bytes());
    if (!pattern) {
        ui::MessageBox(window(), TWGETSTRING(Text::InvalidIpxAddress), ui::Box::Stop,
                       TWGETSTRING(Text::InvalidInputCaption));
        return ui::Focus(entry_);
    }
    // Reached only by a valid pattern, so a refused entry does not count as a change.
    changed_();
    // MatchFixedString compares whole texts without regard to case and takes "?" literally. A
    // duplicate is not inserted, but the field is still cleared.
    if (const QString network = base::ToQString(*pattern); list_->findItems(network, Qt::MatchFixedString).isEmpty())
        Insert(network);
    entry_->clear();
}

void NetworkList::DeleteSelected()
{
    const QList<QListWidgetItem*> selected = list_->selectedItems();
    if (selected.isEmpty())
        return;
    changed_();
    // Deleting an item also takes it out of the list widget; the loop runs over a separate list of
    // pointers.
    qDeleteAll(selected);
}

} // namespace twdlgs3
