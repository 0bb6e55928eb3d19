/*
 * Sets up and clears away what tests of the network tree share. A test adds to the site, calls
 * Create, and then works on items by the start of their text, which Item finds for Open and Shows.
 * Messages from the tree land in one list of words, which Told hands out and empties, while a test
 * can replace logIn to decide how a login ends.
 */
#pragma once

#include "common/records/database.h"
#include "standins/site/builder.h"
#include "standins/twdb/twdb.h"
#include "testing/operator/operator_test.h"
#include "twsnapin/util/product_ini.h"
#include "twstatus/app/tree/item_paths.h"
#include "twstatus/app/tree/tree_disk_window.h"

namespace twstatus {

/// A site with the product on FS1, and a window that owns a network tree and notes what that tells it.
class NetworkTreeTest : public twtest::OperatorTest {
protected:
    NetworkTreeTest()
    {
        // The body can name FS1 because the fs1 member below is initialised before it runs.
        twdb::TWSETDBSERVER("FS1");
        site::AddLocalFile("C:\\WINDOWS\\PRODUCT.INI", "");
        twnet::NWSETTWFILEINI("C:\\WINDOWS\\PRODUCT.INI");
        ui::Handle<WM_TREECHECKING>(&owner, [](const auto&) { return true; });
        // The comma notes the request first and then returns the answer of logIn.
        ui::Handle<WM_TREELOGIN>(&owner, [this](const auto& asked) { return told << "login", logIn(*asked.item); });
        ui::Handle<WM_TREELOGGEDIN>(&owner, [this](const auto&) { told << "in"; });
        ui::Handle<WM_TREELIMIT>(&owner, [this](const auto&) { told << "limit"; });
        ui::Handle<WM_TREESESSIONERROR>(&owner, [this](auto sent) { told << QString("session%1").arg(sent.error); });
        ui::Handle<WM_TREEDRIVESERROR>(&owner, [this](auto sent) { told << QString("drives%1").arg(sent.error); });
    }

    ~NetworkTreeTest() override
    {
        twnet::ResetStoredNames();
        twdb::TWOPENSERVERDB("");
    }

    void Create(std::uint16_t categories, std::uint16_t options = 0, std::string path = {},
                std::uint32_t style = kTreeCheckBoxes, const Organization* restore = nullptr)
    {
        // The new window is constructed before the assignment destroys the old one, so a test may
        // call Create again.
        tree = std::make_unique<CTreeDiskWnd>("FS1", options, std::move(path));
        tree->CreateTreeDisk(style, {0, 0, 380, 620}, &owner, categories, 1, restore);
        tree->show();
        user.Show(&owner);
    }

    /// The first shown item whose text begins so.
    CTreeItem& Item(const QString& text) const
    {
        if (CTreeItem* item = tree->GetTreeItem(tree->FindLineByText(0, text)))
            return *item;
        // Throwing ends the test at a wrong text, where a null item would be dereferenced.
        throw std::runtime_error("there is no line " + text.toStdString());
    }

    /// The children of an item, or the top level, between bars.
    QString Children(const CTreeItem* parent = nullptr) const
    {
        QStringList texts;
        for (const CTreeItem* child : tree->ItemList().ChildrenOf(parent))
            texts << child->m_csText.trimmed();
        return texts.join('|');
    }

    /// Expands an item without selecting it, and gives its children.
    QString Open(const QString& text)
    {
        CTreeItem& item = Item(text);
        tree->ExpandBranch(tree->RowOf(&item), &item);
        return Children(&item);
    }

    std::string SelectedPlace() const { return BuildAncestorPath(*tree->GetTreeItem(tree->CurrentRow())); }
    bool Shows(const QString& text, TreePicture picture) const
    {
        return Item(text).image.toImage() == twres3::TWLOADTREEBITMAP(picture).toImage();
    }
    // Emptying the list makes a second call give just the notices since the first.
    QString Told() { return std::exchange(told, {}).join(' '); }

    template <class Record>
    void Store(const std::vector<Record>& records) const
    {
        // A failed assertion leaves just this helper, and the calling test runs on.
        ASSERT_TRUE(records::Store(fs1.Locate("SYS:TARNWELL\\DATABASE"), records));
    }

    const site::Server fs1 = site::AddServer("FS1").InstallProduct().RunEngine().LogIn();
    std::function<bool(CTreeItem&)> logIn = [](CTreeItem&) { return false; };
    QStringList told;
    QWidget owner;
    // Declared last so that the tree is destroyed first, before the owner and the members that the
    // handlers use.
    std::unique_ptr<CTreeDiskWnd> tree;
};

} // namespace twstatus
