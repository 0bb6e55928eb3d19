#pragma once

// The device manager on the demo's tape server (standins/demo/tape_hardware.cpp):
//
//     StartOnDemoServer();
//     Select(Slot(5));
//     user.Run(Command::Load, [](Dialog& dialog) { dialog.Ok(); }, Succeeded(Text::ResultLoad));
//     EXPECT_EQ(tapeServer.LastRequest(), Request(16, "01 03 04000000"));
//     EXPECT_THAT(ChildrenOf(Drive(3)), ElementsAre(HasSubstr("WEEK3")));

#include "testing/tape_server/tape_server_probe.h"
#include "unitdesk/shell/outline/outline_list.h"
#include "unitdesk/shell/server_window.h"
#include "unitdesk/testing/unitdesk_test.h"

namespace unitdesk {

using twtest::Request;

/// Finds a thing of the tape server in a document; null when it is not there.
using Thing = std::function<CDeviceNode*(const CTSDoc&)>;

Thing Adapter(int number);
/// These two go by device number.
Thing Changer(int number);
Thing Drive(int number);
/// The medium of that slot, counted from 1 as the operator does.
Thing Slot(int slot, int changer = 1);
Thing MediumInDrive(int drive);

/// These two expect the box with a request's result.
twtest::Responder Succeeded(Text request);
twtest::Responder Failed(Text request, tape::Status status);

class ServerWindowTest : public UnitdeskTest {
protected:
    ServerWindowTest() { tapeServer.InstallDemoServer(); }
    /// The windows go while the probe still listens.
    ~ServerWindowTest() override { Exit(); }

    /// Returns with one window that shows all of FS1. Change the site before, or through `tapeServer` afterwards.
    void StartOnDemoServer() { Start({"-d"}); }

    // All that follows is about the active server window.
    CTSMDIChildWnd& ServerWindow() const;
    CTSDoc& Document() const { return ServerWindow().Document(); }
    COutlineList& Tree() const;
    /// Fails the test when the window does not have it.
    CDeviceNode& Node(const Thing& thing) const;

    /// Opens the branches above it and clicks its row.
    void Select(const Thing& thing);
    /// Opens its branch, and reads the rows directly below it.
    std::vector<std::string> ChildrenOf(const Thing& thing);

    twtest::TapeServerProbe tapeServer;

private:
    /// Null when the filter hides the node.
    COutlineItem* Reveal(const CDeviceNode* node);
    COutlineItem& ItemOf(const Thing& thing);
    void Expand(COutlineItem& item);
};

} // namespace unitdesk
