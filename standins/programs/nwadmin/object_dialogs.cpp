/*
 * Runs two modal dialogs: the choice of a class for a new object, and a property sheet with the
 * one page that a registered class describes. The sheet passes start, acceptance and help on to
 * the page's own dialog procedure. ShowDetails gets the page from the class procedure, and tells
 * that procedure of the end only after OK.
 */
#include "standins/programs/nwadmin/object_dialogs.h"

#include "platform/base/format.h"
#include "platform/ui/application.h"
#include "platform/ui/layout.h"
#include "platform/ui/property_sheet.h"
#include "standins/programs/nwadmin/directory.h"

#include <QListWidget>

namespace nwadmin {
namespace {

enum Template { kClassDialog = 220, kSnapInPage = 230 };

class SnapInPage final : public ui::PropertyPage {
public:
    explicit SnapInPage(const nwa::PageRecord& record)
        : PropertyPage(kSnapInPage, base::ToQString(record.title)), procedure_(record.procedure)
    {
        setObjectName(record.templateName);
        // Marks the whole sheet as modified, which shows in its caption through the placeholder
        // that DetailsSheet adds.
        ui::Handle<nwa::PageChanged>(this, [this](const nwa::PageChanged&) { window()->setWindowModified(true); });
    }

    void Send(nwa::DialogMessage message) { procedure_(this, message, 0, 0); }

private:
    void OnInitDialog() override { Send(nwa::DialogMessage::Init); }
    void OnOK() override { Send(nwa::DialogMessage::Apply); }

    nwa::DialogProc* procedure_;
};

class DetailsSheet final : public ui::PropertySheet {
public:
    // Qt shows [*] as an asterisk while the window is modified, and as nothing otherwise.
    DetailsSheet(const QString& caption, const nwa::PageRecord& record)
        : PropertySheet(caption + "[*]"), page_(AddPage(std::make_unique<SnapInPage>(record)))
    {
        AddButton(ui::OkButton());
        AddButton(ui::CancelButton());
        AddButton(ui::HelpButton(DialogControl::Help));
    }

private:
    void ShowHelp() override { page_->Send(nwa::DialogMessage::Help); }

    // Borrowed: the page was handed over to the sheet by AddPage.
    SnapInPage* page_;
};

} // namespace

// The result points into registry.classes, so it holds only until that vector changes.
const nwa::RegisteredClass* ChooseClass(const nwa::Registry& registry, std::string_view container)
{
    using namespace ui;
    Dialog dialog(kClassDialog, "New Object");
    auto* classes = Control<QListWidget>(DialogControl::Classes);
    for (const nwa::RegisteredClass& each : registry.classes) {
        auto* item = new QListWidgetItem(each.data.picture, base::ToQString(each.data.translatedName), classes);
        item->setToolTip(base::ToQString(each.notice));
    }
    // Gives OK a row to work on. The registry must have a class, or the row stays -1 and at()
    // throws below; the Create command is enabled only when there is one.
    classes->setCurrentRow(0);
    QPushButton* ok = OkButton();
    QObject::connect(classes, &QListWidget::itemDoubleClicked, ok, &QPushButton::click);
    SetLayout(&dialog, Column{"&Class of the new object in " + EscapeMnemonics(base::ToQString(container)) + ':',
                              classes, Buttons{ok, CancelButton()}});
    // Rows were added in the order of the registry, so row 2 is classes[2].
    return dialog.DoModal() == Outcome::Ok ? &registry.classes.at(classes->currentRow()) : nullptr;
}

void ShowDetails(const nwa::RegisteredClass& type, const std::string& fullName)
{
    using Message = nwa::ObjectMessage;
    // Must outlive the sheet and CloseDetails, as the procedures may work on the container's
    // servers until then.
    const ServerLogins logins(ContainerName(fullName));
    nwa::PageRecord record;
    // Only a positive answer leads to DescribePage, which fills the record. Without a procedure or
    // a title no sheet appears, and CloseDetails is not sent.
    if (type.procedure(fullName.c_str(), Message::OpenDetails, nullptr, nullptr) > 0)
        type.procedure(fullName.c_str(), Message::DescribePage, nullptr, &record);
    if (!record.procedure || !record.title)
        return;
    const QString caption = base::FormatText("%s: %s", type.data.translatedName, OwnName(fullName));
    if (DetailsSheet(caption, record).DoModal() == ui::Outcome::Ok) {
        const ui::WaitCursor cursor;
        type.procedure(fullName.c_str(), Message::CloseDetails, nullptr, nullptr);
    }
}

} // namespace nwadmin
