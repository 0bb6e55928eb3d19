#pragma once

// A dialog of pages behind a row of tabs, with its buttons below.

#include "platform/ui/dialog.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>

#include <memory>

namespace ui {

class PropertySheet;

/// One page of a sheet. A constructor makes the layout; `OnInitDialog` fills it when the page is first shown.
class PropertyPage : public QWidget {
public:
    /// The caption is the text of the page's tab.
    PropertyPage(Id templateId, const QString& caption);

    /// Null until the page is added to one.
    PropertySheet* Sheet() const { return sheet_; }
    /// False for a page that was never shown. Its controls hold nothing then, so nothing must be saved from them.
    bool IsInitialised() const { return initialised_; }

protected:
    virtual void OnInitDialog() {}
    /// Runs whenever the page comes to the front, the first time after `OnInitDialog`.
    virtual void OnSetActive() {}
    /// Asked before another page is shown and before OK. False keeps the page in front.
    virtual bool OnKillActive() { return true; }
    /// The sheet ends, with this page in front.
    virtual void OnOK() {}
    virtual void OnCancel() {}
    /// Derives all enabling from the page's state. Runs after `OnInitDialog`; call it again after a change.
    virtual void UpdateControls() {}

    /// Says under the sheet's caption what is wrong, and gives the control the focus. The result is false.
    bool Reject(const QString& text, QWidget* control = nullptr, Box style = Box::Ok);

private:
    friend class PropertySheet;

    PropertySheet* sheet_ = nullptr;
    bool initialised_ = false;
};

/// As large as its largest page, its tabs and its buttons need. It has no button until one is added.
class PropertySheet : public Dialog {
public:
    static constexpr int kTabRow = 301;
    /// In dialog units.
    static constexpr QSize kButtonSize{50, 14};

    /// A first page that does not exist is page 0.
    explicit PropertySheet(const QString& caption, QWidget* parent = nullptr, int firstPage = 0);

    /// Adds the page behind the others, before the sheet runs. It lives as long as the sheet.
    template <class Page>
    Page* AddPage(std::unique_ptr<Page> page)
    {
        Adopt(page.get());
        return page.release();
    }

    int PageCount() const { return pages_->count(); }
    /// Null when there is no such page.
    PropertyPage* Page(int index) const { return static_cast<PropertyPage*>(pages_->widget(index)); }
    /// Also after the sheet has ended.
    int ActiveIndex() const { return active_; }
    PropertyPage* ActivePage() const { return Page(active_); }
    /// False when there is no such page, or the one in front refuses to be left.
    bool SetActivePage(int index);

    /// Pixels for dialog units: quarters of the font's mean character width, and eighths of its height.
    QSize DialogUnits(QSize units) const;

protected:
    /// Shows the first page; a sheet without pages cancels. An override calls this.
    Outcome OnInitDialog() override;
    /// These ask and tell the page in front only.
    Outcome OnOK() override;
    Outcome OnCancel() override;
    /// Turns to the control's page, unless the page in front refuses to be left.
    bool ShowControl(QWidget* control) override;
    /// Another page has come to the front of the running sheet.
    virtual void OnTabChange() {}

    /// Puts the button at the right end of the row, at no less than the standard size.
    QPushButton* AddButton(QPushButton* button);
    QTabBar* TabRow() const { return tabs_; }
    /// The frame that holds the pages, for a sheet that places its parts itself.
    QStackedWidget* PageStack() const { return pages_; }

private:
    void Adopt(PropertyPage* page);
    void Activate(int index);
    void ShowTab(int index);
    void PutButtonsLastInTabOrder();

    QTabBar* tabs_ = Control<QTabBar>(kTabRow);
    QStackedWidget* pages_ = new QStackedWidget;
    QHBoxLayout* buttonRow_ = new QHBoxLayout;
    QList<QWidget*> buttons_;
    int active_;
    bool running_ = false;
};

} // namespace ui
