#pragma once

#include "help/halcue/cue_form.h"

namespace halcue {

/// The small window in the corner of the screen that shows one card.
class TCuecard_Screen : public CueForm {
public:
    enum Control {
        kBackButton = 4,
        kLink1Button,
        kLink2Button,
        kTitleLabel,
        kTextLabel,
        kLink1Label,
        kLink2Label,
        kImage
    };

    TCuecard_Screen(const help::TextFile& texts, std::function<void()> showMenu);

    /// Shows the window with that card; with an unknown id, with what it held before.
    void FormShow(const QString& cardId);

private:
    void FormCreate();
    void SpeedButton1Click();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void FollowLink(std::size_t link);
    bool GoTo(const QString& id);
    void Display(Card card);

    std::function<void()> showMenu_;
    Card card_;
    /// The card from which the last link was followed.
    QString returnId_;

    QLabel* Label1 = Label(kTitleLabel);
    QLabel* Label2 = Label(kTextLabel);
    QLabel* Image1 = Label(kImage);
    std::array<QToolButton*, 2> linkButtons_ = {ArrowButton(kLink1Button, {}), ArrowButton(kLink2Button, {})};
    std::array<QLabel*, 2> linkLabels_ = {Label(kLink1Label), Label(kLink2Label)};
    QToolButton* SpeedButton4 = nullptr;
};

} // namespace halcue
