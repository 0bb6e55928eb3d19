// The pages that show the object whose details were opened last.

#include "platform/desktop/help.h"
#include "platform/ui/fields.h"
#include "platform/ui/layout.h"
#include "twsnapin/setup/queue_links.h"
#include "twsnapin/snapin/browsers.h"
#include "twsnapin/snapin/control_ids.h"
#include "twsnapin/snapin/exports.h"
#include "twsnapin/snapin/form.h"
#include "twsnapin/snapin/links.h"
#include "twsnapin/snapin/messages.h"

#include <QListWidget>

namespace twsnapin {
namespace {

constexpr int kNameColumns = 36;

/// A sorted list that holds no name twice.
class NameList : public QListWidget {
public:
    QSize sizeHint() const override { return {300, 100}; }

    void Add(std::string_view name)
    {
        const QString text = base::ToQString(name);
        int row = 0;
        while (row < count() && base::CompareText(item(row)->text(), text) < 0)
            ++row;
        if (row == count() || item(row)->text() != text)
            insertItem(row, text);
    }

    twnet::StringList Names() const
    {
        twnet::StringList names;
        for (int row = 0; row < count(); ++row)
            names.push_back(base::ToBytes(item(row)->text()));
        return names;
    }

    /// Empty without a selection.
    std::string Selected() const { return selectedItems().empty() ? "" : base::ToBytes(selectedItems()[0]->text()); }

    void DeleteSelected()
    {
        qDeleteAll(selectedItems());
        clearSelection();
    }
};

class DetailsPage : public DialogForm {
public:
    explicit DetailsPage(QWidget* window) : DialogForm(window) { State().page = {}; }

    bool OnApply() override { return true; }

    bool OnHelp() override
    {
        desktop::WinHelp({.file = "Twsnapin.hlp", .command = desktop::HelpCommand::Index});
        return true;
    }

protected:
    const std::string object_ = State().objectName;
    const std::string context_ = State().context;
    QLabel* name_ = ui::Control<QLabel>(kName, base::ToQString(object_));
};

class QueuePage final : public DetailsPage {
public:
    explicit QueuePage(QWidget* window) : DetailsPage(window)
    {
        auto* server = ui::Control<ui::ValueField>(kServicedBy);
        server->SetColumns(kNameColumns);
        ui::SetLayout(window, ui::Form{"Name", name_, "Tarnwell Queue Server", server});
        // The context brings its own dot.
        const std::string fullName = object_.find('.') != object_.npos ? object_ : object_ + context_;
        server->SetBytes(twnet::TWGetQServerName(fullName).ValueOr(""));
    }
};

class QueueServerPage final : public DetailsPage {
public:
    explicit QueueServerPage(QWidget* window) : DetailsPage(window)
    {
        using namespace ui;
        SetLayout(window, Column{
                              Form{"Name", name_},
                              Group{"Services these Tarnwell Queues ",
                                    Row{queues_, Column{Button(kAddQueue, "&Add.."), deleteQueue_, Stretch{}}}},
                              Group{"Directory Trustees", Row{directories_, Column{Button(kAddDirectory, "A&dd.."),
                                                                                   deleteDirectory_, Stretch{}}}},
                          });
        FillServicedQueues();
        FillDirectoryTrustees();
        State().page.atStart = Shown();
        for (NameList* list : {queues_, directories_})
            connect(list, &QListWidget::itemSelectionChanged, this, &QueueServerPage::UpdateControls);
        UpdateControls();
    }

    bool OnCommand(int control) override
    {
        switch (control) {
        case kDeleteQueue: DeleteQueue(); break;
        case kDeleteDirectory: DeleteDirectory(); break;
        case kAddQueue:
            if (OnDSQObjBrowserLaunch(window_))
                Add(queues_, State().browsedQueue);
            break;
        case kAddDirectory:
            if (OnFSBrowserLaunch(window_, kTrusteeDirectory))
                Add(directories_, State().browsedVolume + State().browsedPath);
            break;
        case kQueues:
        case kDirectories: break;
        default: return false;
        }
        UpdateControls();
        return true;
    }

    bool OnApply() override
    {
        if (PageState& page = State().page; page.changed)
            page.edited = Shown();
        return true;
    }

private:
    void FillServicedQueues()
    {
        for (const std::string& queue : ServicedQueues(object_, context_))
            queues_->Add(queue);
    }

    void FillDirectoryTrustees()
    {
        for (const std::string& directory : TrusteeDirectories(object_, context_))
            directories_->Add(directory);
    }

    Links Shown() const { return {queues_->Names(), directories_->Names()}; }

    void UpdateControls()
    {
        deleteQueue_->setEnabled(!queues_->Selected().empty());
        deleteDirectory_->setEnabled(!directories_->Selected().empty());
    }

    void MarkChanged()
    {
        ui::Send(window_, nwa::PageChanged{.page = window_});
        State().page.changed = true;
    }

    void Add(NameList* list, std::string_view name)
    {
        MarkChanged();
        list->Add(name);
    }

    void Delete(NameList* list, std::string_view question)
    {
        if (list->Selected().empty() || !AskSnapinQuestion(question))
            return;
        MarkChanged();
        list->DeleteSelected();
    }

    void DeleteQueue()
    {
        const std::string queue = queues_->Selected();
        Delete(queues_, LoadSnapinText(Text::ConfirmUnlinkQueue, queue, object_, twnet::AfterQueuePrefix(queue)));
    }

    void DeleteDirectory()
    {
        const std::string directory = directories_->Selected();
        Delete(directories_, LoadSnapinText(Text::ConfirmRemoveTrustee, object_, directory,
                                            directory.substr(0, directory.find('/'))));
    }

    NameList* queues_ = ui::Control<NameList>(kQueues);
    NameList* directories_ = ui::Control<NameList>(kDirectories);
    QPushButton* deleteQueue_ = Button(kDeleteQueue, "D&elete");
    QPushButton* deleteDirectory_ = Button(kDeleteDirectory, "De&lete");
};

} // namespace
} // namespace twsnapin

std::int16_t QOBJECTDETAILSDLGPROC(QWidget* window, nwa::DialogMessage message, std::uint16_t control, std::uint32_t)
{
    return twsnapin::RunForm<twsnapin::QueuePage>(window, message, control);
}

std::int16_t QSERVEROBJECTDETAILSDLGPROC(QWidget* window, nwa::DialogMessage message, std::uint16_t control,
                                         std::uint32_t)
{
    return twsnapin::RunForm<twsnapin::QueueServerPage>(window, message, control);
}
