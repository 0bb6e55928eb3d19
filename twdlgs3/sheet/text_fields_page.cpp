/*
 * Ties text pairs to strings of the record: Bind fills the list that the other methods walk to
 * show or store them.
 */
#include "twdlgs3/sheet/text_fields_page.h"

namespace twdlgs3 {

TextPair* TextFieldsPage::Bind(ui::Id viewId, ui::Id editId, std::string& text, int length)
{
    constexpr int kMostColumns = 30;
    auto* pair = new TextPair(viewId, editId, length);
    // Only the width is capped: a length of 64 gives 30 columns.
    pair->Edit()->SetColumns(std::min(length, kMostColumns));
    Watch({pair});
    bound_.emplace_back(pair, &text);
    return pair;
}

void TextFieldsPage::OnInitDialog()
{
    CRecordPage::OnInitDialog();
    for (const auto& [pair, text] : bound_)
        pair->SetEditable(CanEdit());
}

void TextFieldsPage::ShowTexts()
{
    for (const auto& [pair, text] : bound_)
        pair->SetBytes(*text);
}

void TextFieldsPage::StoreTexts() const
{
    for (const auto& [pair, text] : bound_)
        *text = pair->Bytes();
}

} // namespace twdlgs3
