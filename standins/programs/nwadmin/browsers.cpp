/*
 * Lets the operator choose a directory object or a path on a volume for a snap-in. The shared base
 * class does the talking with the snap-in's procedure: it asks for the wanted class on
 * construction, and the OK of either dialog goes through Choose, which has the choice verified and
 * then announces it. The choice reaches the snap-in by that procedure alone. Both entry functions
 * return kOk even when the operator cancels.
 */
#include "standins/programs/nwadmin/browsers.h"

#include "platform/dos/files.h"
#include "platform/netware/volumes.h"
#include "platform/ui/dialog.h"
#include "platform/ui/fields.h"
#include "platform/ui/layout.h"
#include "standins/programs/nwadmin/directory.h"
#include "standins/programs/nwadmin/texts.h"

#include <QListWidget>
#include <QTreeWidget>

namespace nwadmin {
namespace {

enum Template { kDirectoryBrowser = 200, kFileBrowser = 210 };
constexpr QSize kListSize(340, 200);
constexpr int kNameRole = Qt::UserRole;
constexpr int kLongestPath = 255;

/// Holds the talk with the snap-in's procedure.
class Browser : public ui::Dialog {
protected:
    Browser(ui::Id templateId, const QString& caption, const nwa::BrowseRequest& request)
        : Dialog(templateId, caption, request.owner), request_(request)
    {
        // The snap-in writes the class name into the buffer. The last byte is then set to a
        // terminator, so that Filter() stops within the array even if the name filled it.
        Send(nwa::BrowserMessage::Filter, filter_.data());
        filter_.back() = '\0';
    }

    /// The class that the snap-in wants; empty for any.
    std::string_view Filter() const { return filter_.data(); }

    // Sends the name for verification first and announces it only if the answer is 1. After any
    // other answer the operator is told of the refusal and Chosen is not sent.
    ui::Outcome Choose(std::string_view name)
    {
        nwa::BrowserItem item{.className = filter_};
        base::CopyText(item.name, name);
        if (Send(nwa::BrowserMessage::Verify, &item) != 1)
            return Reject(Say(Text::ChoiceRefused, name));
        Send(nwa::BrowserMessage::Chosen, &item);
        return ui::Outcome::Ok;
    }

    const nwa::BrowseRequest request_;
    QPushButton* ok_ = ui::OkButton();

private:
    void RefuseCharacter(const ui::UnstorableText& found) override
    {
        Reject(found, nwares::Resources().Text(Text::CharacterRefused));
    }

    std::uint16_t Send(nwa::BrowserMessage message, void* data) const
    {
        // Starts at 0, so a procedure that leaves the answer alone counts as refusing in Choose.
        std::uint16_t answer = 0;
        request_.procedure(0, 0, message, &answer, data);
        return answer;
    }

    std::array<char, nwa::kClassNameSize> filter_{};
};

class DirectoryBrowser final : public Browser {
public:
    explicit DirectoryBrowser(const nwa::BrowseRequest& request) : Browser(kDirectoryBrowser, "Select Object", request)
    {
        using namespace ui;
        objects_->setMinimumSize(kListSize);
        SetLayout(this, Column{Form{"&Context:", context_}, "&Objects:", objects_, Buttons{ok_, CancelButton()}});
        OnChoice(context_, [this] { ListObjects(); });
        connect(objects_, &QListWidget::currentRowChanged, this, [this] { UpdateControls(); });
        connect(objects_, &QListWidget::itemDoubleClicked, ok_, &QPushButton::click);
    }

private:
    ui::Outcome OnInitDialog() override
    {
        // The containers must be in the box before the request's context can be looked up there.
        // The lookup ignores case, and a context that is not found gives -1, which becomes the
        // first row.
        AddContainers(nw::ds::kRoot);
        context_->setCurrentIndex(
            std::max(0, context_->findText(base::ToQString(request_.context), Qt::MatchFixedString)));
        // Called outright, because setting an index that is already current signals no change.
        ListObjects();
        objects_->setFocus();
        return ui::Outcome::Stay;
    }

    // Walks the tree depth first, so each container is followed by those inside it. The starting
    // container itself gets no row.
    void AddContainers(std::string_view container)
    {
        for (const nw::ds::Entry& entry : ObjectsOf(container, {})) {
            if (entry.isContainer) {
                context_->addItem(IconOf(Icon::Container), base::ToQString(entry.name));
                AddContainers(entry.name);
            }
        }
    }

    void ListObjects()
    {
        objects_->clear();
        for (const nw::ds::Entry& entry : ObjectsOf(base::ToBytes(context_->currentText()), Filter()))
            objects_->addItem(base::ToQString(entry.name));
        // In an empty list this selects nothing, and the current item stays null.
        objects_->setCurrentRow(0);
    }

    // OnOK uses the current item without a test, so OK must be disabled while there is none.
    void UpdateControls() override { ok_->setEnabled(objects_->currentItem() != nullptr); }
    ui::Outcome OnOK() override { return Choose(base::ToBytes(objects_->currentItem()->text())); }

    QComboBox* context_ = ui::Control<QComboBox>(BrowserControl::Context);
    QListWidget* objects_ = ui::Control<QListWidget>(BrowserControl::Items);
};

class FileBrowser final : public Browser {
public:
    explicit FileBrowser(const nwa::BrowseRequest& request) : Browser(kFileBrowser, "Select Directory", request)
    {
        using namespace ui;
        tree_->setHeaderHidden(true);
        tree_->setMinimumSize(kListSize);
        // The operator may type a path only if the request allows a new one; otherwise the path
        // comes from the tree.
        path_->setReadOnly((request.flags & nwa::kBrowseNewPath) == 0);
        SetLayout(this, Column{"&Volumes:", tree_, Form{"&Path:", path_}, Buttons{ok_, CancelButton()}});
        connect(tree_, &QTreeWidget::itemExpanded, this, &FileBrowser::Fill);
        connect(tree_, &QTreeWidget::currentItemChanged, this, [this](const QTreeWidgetItem* item) {
            // The item is null when the tree loses its current row; the path then keeps its text.
            if (item)
                path_->setText(item->data(0, kNameRole).toString());
        });
    }

private:
    ui::Outcome OnInitDialog() override
    {
        for (const nw::ds::Entry& entry : ObjectsOf(request_.context, kFileServerClass)) {
            const std::string server = OwnName(entry.name);
            // Each volume becomes a top row with a path such as "FS1/SYS:". A server whose volume
            // names cannot be had adds no rows.
            for (const std::string& volume : nw::GetVolumeNames(nw::GetConnectionID(server).ValueOr(0)).ValueOr({})) {
                const std::string root = base::Format("%s/%s:", server, volume);
                Add(tree_->invisibleRootItem(), root, root, Icon::Volume);
            }
        }
        return ui::Outcome::Stay;
    }

    static void Add(QTreeWidgetItem* parent, std::string_view text, std::string_view path, Icon icon)
    {
        auto* item = new QTreeWidgetItem(parent, {base::ToQString(text)});
        item->setData(0, kNameRole, base::ToQString(path));
        item->setIcon(0, IconOf(icon));
        // Volumes and folders show an expander before their contents are known, since expanding
        // the row is what calls Fill. Files get none.
        if (icon != Icon::Object)
            item->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    }

    /// A directory is read when it is first opened.
    void Fill(QTreeWidgetItem* item)
    {
        // Rows that already have children were read before, and reading again would list them
        // twice.
        if (item->childCount() > 0)
            return;
        // A volume has no parent item, so "FS1/SYS:" is searched as "FS1/SYS:*.*". A folder below
        // it needs the separator: "FS1/SYS:PUBLIC" becomes "FS1/SYS:PUBLIC\*.*".
        const std::string prefix = base::ToBytes(item->data(0, kNameRole).toString()) + (item->parent() ? "\\" : "");
        for (const dos::FileInfo& file : dos::FindFiles(prefix + "*.*", dos::kDirectory).ValueOr({})) {
            // Files are listed too unless the snap-in wants directories only.
            if (file.IsDirectory() || Filter() != nwa::kDirectoryClass)
                Add(item, file.name, prefix + file.name, file.IsDirectory() ? Icon::Folder : Icon::Object);
        }
        // A directory that turned out to be empty loses its expander here.
        item->setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicatorWhenChildless);
    }

    ui::Outcome OnOK() override
    {
        // The text is trimmed and put in upper case before it is parsed. It is refused if it is
        // empty, does not parse or names no server.
        const std::string text = base::ToUpper(base::Trim(path_->Bytes()));
        const auto path = dos::ParsePath(text);
        if (text.empty() || !path || path->server.empty())
            return Reject(Say(Text::NoVolumePath), path_);
        // The field cuts no pasted path, so that one too long is refused here as a typed or chosen one is.
        if (const std::string full = path->Text(); std::cmp_greater(full.size(), kLongestPath))
            return Reject(Say(Text::PathTooLong, static_cast<int>(full.size()), kLongestPath), path_);
        // Passes on the parsed path's text, the one whose length was checked, and not what stands
        // in the field.
        return Choose(path->Text());
    }

    QTreeWidget* tree_ = ui::Control<QTreeWidget>(BrowserControl::Items);
    ui::TextField* path_ = ui::Control<ui::TextField>(BrowserControl::Path);
};

} // namespace

nwa::Status BrowseDirectory(const nwa::BrowseRequest& request)
{
    DirectoryBrowser(request).DoModal();
    return nwa::kOk;
}

nwa::Status BrowseFiles(const nwa::BrowseRequest& request)
{
    FileBrowser(request).DoModal();
    return nwa::kOk;
}

} // namespace nwadmin
