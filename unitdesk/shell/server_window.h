#pragma once

#include "unitdesk/devices/document.h"
#include "unitdesk/shell/doc_template.h"
#include "unitdesk/shell/server_session.h"

class QSplitter;
class QStackedWidget;

namespace unitdesk {

class CDeviceBar;
class CServerBar;
class CTSBrowser;
class CTSStatusView;
class CTSView;
class CViewBar;
class NoServerPane;

/// Shows one tape server at a time: three bars around either the device tree with its details, or the status view.
class CTSMDIChildWnd : public ui::MdiChild {
public:
    CTSMDIChildWnd(ui::MdiFrame& frame, WindowParameters parameters);
    ~CTSMDIChildWnd() override;

    CTSDoc& Document() { return document_; }
    const WindowParameters& Parameters() const { return parameters_; }
    CServerBar& ServerBar() const { return *serverBar_; }
    CDeviceBar& DeviceBar() const { return *deviceBar_; }
    CViewBar& ViewBar() const { return *viewBar_; }
    CTSBrowser& Browser() const { return *browser_; }
    CTSView& DetailView() const { return *detailView_; }
    CTSStatusView& StatusView() const { return *statusView_; }

    /// Shows the server that is selected in the server bar, unless it is shown already.
    void SwitchServer();
    /// Takes over the program to which the operator can return.
    void SetCaller(const WindowParameters& from);
    /// A window that was opened for a server on which no tape server runs takes the place of a new window for another
    /// such server, whatever either lists, and then stands for that one. False when it does not.
    bool StandFor(const WindowParameters& asked);

    /// The frame's first window fills the frame.
    void ActivateFrame() override;

    QSize sizeHint() const override;

private:
    void CreatePanes();
    void CreateBars();
    void ChooseFirstServer();
    void RescanServers();
    /// Lists the running tape servers in the box, and has the notice say why there are none.
    void ScanTapeServers();
    void closeEvent(QCloseEvent* event) override;

    bool PanesShown() const;
    bool StatusViewShown() const;
    void ShowPanes();
    void ShowStatusView();
    void ShowNoServer();

    // server_commands.cpp
    void BindDeviceCommands();
    void BindFilterCommands();
    void BindWindowCommands();
    void HandleHelpAndPrompts();
    /// Null also while the panes are hidden.
    CDeviceNode* SelectedNode() const;
    void UpdateFilterButton();

    WindowParameters parameters_;
    CTSDoc document_;
    std::optional<ServerSession> session_;

    CServerBar* serverBar_ = nullptr;
    CDeviceBar* deviceBar_ = nullptr;
    CViewBar* viewBar_ = nullptr;
    QStackedWidget* faces_ = nullptr;
    QSplitter* splitter_ = nullptr;
    CTSBrowser* browser_ = nullptr;
    CTSView* detailView_ = nullptr;
    CTSStatusView* statusView_ = nullptr;
    NoServerPane* noServerPane_ = nullptr;
    /// The status view has hidden the device bar, which comes back with the panes.
    bool deviceBarPutAway_ = false;
};

/// Brings up the window that shows the template's default server, or else one that was opened for it, or else opens
/// one. Null when that fails.
CTSDoc* OpenServerWindow(ui::MdiFrame& frame, CUDDocTemplate& documentTemplate);

} // namespace unitdesk
