/*
 * Declares a dialog that keeps its settings in its own controls, from which the getters read them,
 * so the object must outlive those calls.
 */
#pragma once

#include "platform/ui/dialog.h"
#include "platform/ui/fields.h"

#include <QRadioButton>

namespace twdlgs5 {

/// Which messages Session Information shows, and how long status files are kept.
class OptionsDialog final : public ui::Dialog {
public:
    static constexpr int kTemplate = 5500;
    // The ids count up from 5501, so kHost is 5505; a new one in the middle would shift those
    // after it.
    enum Control { kErrors = 5501, kErrorsAndWarnings, kAll, kDays, kHost };

    OptionsDialog(QWidget* owner, int viewConfig, int deletePeriod, std::string_view hostServer);

    int ViewConfig() const;
    int DeletePeriod() const { return static_cast<int>(days_->Value()); }

private:
    static constexpr int kLongestPeriod = 32767;

    // Days that do not validate keep the dialog open, so OK is never the outcome with such a
    // value.
    ui::Outcome OnOK() override { return days_->Validate() ? ui::Outcome::Ok : ui::Outcome::Stay; }

    QRadioButton* errors_ = ui::Control<QRadioButton>(kErrors, "&Errors only");
    QRadioButton* warnings_ = ui::Control<QRadioButton>(kErrorsAndWarnings, "Errors and &warnings");
    QRadioButton* all_ = ui::Control<QRadioButton>(kAll, "&All messages");
    ui::IntegerField* days_ = ui::Control<ui::IntegerField>(kDays, 0, kLongestPeriod);
};

} // namespace twdlgs5
