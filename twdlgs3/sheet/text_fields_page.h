#pragma once

#include "twdlgs3/sheet/record_page.h"

namespace twdlgs3 {

/// A page on which most fields are texts of the record, each shown and stored as it is.
class TextFieldsPage : public CRecordPage {
protected:
    TextFieldsPage(ui::Id templateId, const QString& caption, Mode mode) : CRecordPage(templateId, caption), mode_(mode)
    {
    }

    /// A watched pair for the text, in which `length` characters can be typed. The text must outlive the page.
    TextPair* Bind(ui::Id viewId, ui::Id editId, std::string& text, int length);

    /// Chooses the mode's control of every bound pair.
    void OnInitDialog() override;
    void ShowTexts();
    void StoreTexts() const;

    bool CanEdit() const { return mode_ != Mode::View; }
    bool IsNew() const { return mode_ == Mode::New; }

private:
    Mode mode_;
    std::vector<std::pair<TextPair*, std::string*>> bound_;
};

} // namespace twdlgs3
