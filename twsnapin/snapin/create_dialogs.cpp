// The two dialogs that ask where a new object is to be. They leave their answers in `State()`.

#include "platform/base/text.h"
#include "platform/ui/fields.h"
#include "platform/ui/layout.h"
#include "twsnapin/network/directory/objects.h"
#include "twsnapin/network/queues/default_queue.h"
#include "twsnapin/snapin/browsers.h"
#include "twsnapin/snapin/container.h"
#include "twsnapin/snapin/control_ids.h"
#include "twsnapin/snapin/exports.h"
#include "twsnapin/snapin/form.h"
#include "twsnapin/snapin/state.h"

#include <QCheckBox>

namespace twsnapin {
namespace {

constexpr int kHostColumns = 22;

class CreateForm : public DialogForm {
public:
    explicit CreateForm(QWidget* window) : DialogForm(window)
    {
        create_->setDefault(true);
        host_->setMinimumContentsLength(kHostColumns);
        ui::OnChoice(host_, [this] { OnCommand(kHost); });
        FillHostServers();
    }

    bool OnCommand(int control) override
    {
        switch (control) {
        case kHost: UpdateControls(); return true;
        case kCreate: EndCreateDialog(); return true;
        case kCancel: Cancel(); return true;
        default: return false;
        }
    }

protected:
    virtual void UpdateControls() = 0;
    /// Stores what only this dialog asks.
    virtual void Store(SnapinState& state) const = 0;

    void SetLayout(const ui::LayoutItem& middle)
    {
        using namespace ui;
        ui::SetLayout(window_, Column{Form{"Name", name_, "Select &host server", host_}, middle, Stretch{},
                                      Buttons{create_, CancelButton("&Cancel")}});
    }

    std::string Host() const { return base::ToBytes(host_->currentText()); }

    QLabel* name_ = ui::Control<QLabel>(kName);
    QComboBox* host_ = ui::Control<QComboBox>(kHost);
    QPushButton* create_ = Button(kCreate, "C&reate");

private:
    void FillHostServers()
    {
        for (const std::string& server : ObjectsIn(State().context, kFileServerClass)) {
            if (server != twnet::kQueueServerName)
                host_->addItem(base::ToQString(server));
        }
    }

    void EndCreateDialog()
    {
        SnapinState& state = State();
        state.objectName = base::ToBytes(name_->text());
        state.hostServer = Host();
        state.createAnother = state.showDetails = false;
        Store(state);
        EndDialog(window_, ui::Outcome::Ok);
    }

    void Cancel()
    {
        State().createAnother = State().showDetails = false;
        EndDialog(window_, ui::Outcome::Cancel);
    }
};

class CreateQueueForm final : public CreateForm {
public:
    explicit CreateQueueForm(QWidget* window) : CreateForm(window)
    {
        window->setObjectName("CREATEQUEUEOBJECTDLG");
        SetLayout(ui::Group{"After creating the queue,", ui::Column{another_, details_}});
        (host_->count() > 1 ? another_ : details_)->setChecked(true);
        UpdateControls();
    }

private:
    void UpdateControls() override
    {
        name_->setText(base::ToQString(twnet::BuildQueueName(Host(), twnet::ConnectionType::Directory)));
        another_->setEnabled(host_->count() > 1);
        create_->setEnabled(host_->count() > 0);
    }

    void Store(SnapinState& state) const override
    {
        state.createAnother = another_->isChecked();
        state.showDetails = details_->isChecked();
    }

    QCheckBox* another_ = ui::Control<QCheckBox>(kAnother, "Create another &Tarnwell Queue");
    QCheckBox* details_ = ui::Control<QCheckBox>(kDetails, "&Show details");
};

class CreateQueueServerForm final : public CreateForm {
public:
    explicit CreateQueueServerForm(QWidget* window) : CreateForm(window)
    {
        using namespace ui;
        window->setObjectName("CREATEQUEUESERVEROBJECTDLG");
        SetLayout(Group{" Home &directory ", Column{Form{" Server/Volume :", volume_, "Path :", path_},
                                                    Row{Stretch{}, Button(kBrowse, "&Browse...")}}});
        name_->setText(base::ToQString(twnet::kQueueServerName));
        UpdateControls();
    }

    bool OnCommand(int control) override
    {
        if (control != kBrowse)
            return CreateForm::OnCommand(control);
        if (OnFSBrowserLaunch(window_, kHomeDirectory)) {
            volume_->SetBytes(State().browsedVolume);
            path_->SetBytes(State().browsedPath);
            UpdateControls();
        }
        return true;
    }

private:
    void UpdateControls() override { create_->setEnabled(host_->count() > 0 && !volume_->text().isEmpty()); }

    void Store(SnapinState& state) const override
    {
        state.browsedVolume = volume_->Bytes();
        state.browsedPath = path_->Bytes();
    }

    ui::ValueField* volume_ = ui::Control<ui::ValueField>(kVolume);
    ui::ValueField* path_ = ui::Control<ui::ValueField>(kPath);
};

} // namespace
} // namespace twsnapin

std::int16_t CREATEQUEUEOBJECTDLGPROC(QWidget* window, nwa::DialogMessage message, std::uint16_t control, std::uint32_t)
{
    return twsnapin::RunForm<twsnapin::CreateQueueForm>(window, message, control);
}

std::int16_t CREATEQUEUESERVEROBJECTDLGPROC(QWidget* window, nwa::DialogMessage message, std::uint16_t control,
                                            std::uint32_t)
{
    return twsnapin::RunForm<twsnapin::CreateQueueServerForm>(window, message, control);
}
