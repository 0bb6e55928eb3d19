#pragma once

#include "platform/ui/commands.h"
#include "standins/programs/nwadmin/directory_tree.h"
#include "standins/programs/nwadmin/snap_in.h"

#include <QLabel>
#include <QMainWindow>

namespace nwadmin {

/// The directory's tree, with the commands for its objects and the snap-in's menus under Tools.
class MainWindow : public QMainWindow {
public:
    MainWindow();

    ui::Commands& Commands() { return commands_; }
    DirectoryTree& Tree() { return *tree_; }

private:
    void BindCommands();
    void AddRegisteredMenus(QMenu* menu, nwa::MenuId parent);
    /// Null unless the selected object's class is one of the snap-in's.
    const nwa::RegisteredClass* SelectedClass();

    void Refresh(const std::string& selection);
    void Create();
    void Delete();
    void ShowHelp();

    SnapIn snapIn_{"TWSNAPIN"};
    ui::Commands commands_{this, [this] { return std::vector<QObject*>{this}; }};
    DirectoryTree* tree_ = new DirectoryTree(snapIn_.Registered());
    QLabel* user_ = new QLabel;
};

} // namespace nwadmin
