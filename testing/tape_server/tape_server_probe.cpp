/*
 * Records the requests sent to tape servers while the probe lives, and lets a test inject failures
 * or alter the simulated hardware. Changes go through a tapeserver object whose collected events
 * are then raised for the same server, so that the program hears of them. The observer captures
 * the probe, so the destructor must unregister it.
 */
#include "testing/tape_server/tape_server_probe.h"

#include "platform/base/faults.h"
#include "standins/demo/areas.h"
#include "standins/site/builder.h"
#include "testing/core/site_test.h"

namespace twtest {

Request::Request(int code, std::string_view hexBlock) : code(code), block(Hex(hexBlock)) {}

// Prints the code and the block as spaced hex, such as "5 [01 ff]", which makes a failed
// comparison readable.
std::ostream& operator<<(std::ostream& out, const Request& request)
{
    const QByteArray bytes = QByteArray::fromStdString(std::string(base::AsText(request.block)));
    return out << request.code << " [" << bytes.toHex(' ').toStdString() << ']';
}

TapeServerProbe::TapeServerProbe()
{
    tapelink::ObserveRequests([this](const tapelink::SentRequest& request) { requests.push_back(request); });
}

TapeServerProbe::~TapeServerProbe()
{
    tapelink::ObserveRequests(nullptr);
}

void TapeServerProbe::InstallDemoServer()
{
    site::AddServer("FS1").InstallProduct().RunTapeServer().LogIn();
    demo::AddTapeLibrary("FS1");
}

std::vector<int> TapeServerProbe::Codes() const
{
    std::vector<int> codes;
    for (const tapelink::SentRequest& request : requests)
        codes.push_back(request.code);
    return codes;
}

Request TapeServerProbe::LastRequest() const
{
    // Before anything has been sent the code is -1, so a test can compare the result without
    // checking for an empty list.
    return requests.empty() ? Request(-1) : Request(requests.back().code, requests.back().block);
}

void TapeServerProbe::FailWithStatus(int status, int skip)
{
    base::FailNext("TapeServerStatus", status, skip);
}

void TapeServerProbe::FailToSend(int result, int skip)
{
    base::FailNext("TAPESERVERREQUEST", result, skip);
}

// Events are raised once, after the callback returns, so several edits in one call are all in
// place before the program is told.
void TapeServerProbe::Change(std::string_view server, const std::function<void(tapeserver::Setup&)>& change)
{
    tapeserver::Setup setup(server);
    change(setup);
    tapelink::RaiseEvents(server, setup.TakeEvents());
}

void TapeServerProbe::SetBusy(std::string_view server, std::uint8_t device, bool busy)
{
    Change(server, [=](tapeserver::Setup& setup) {
        setup.Edit(device, [busy](tape::TapeDeviceRecord& record) {
            // A changer keeps its state in a field of its own, other devices in flags. Clearing
            // busy sets all of those flags to 0, not just the busy one.
            if (record.IsChanger())
                record.changerState = busy ? tape::ChangerState::Busy : tape::ChangerState::Idle;
            else
                record.busyFlags = busy ? tape::busy_flag::kBusy : 0;
        });
    });
}

void TapeServerProbe::Remove(std::string_view server, tapeserver::Place place)
{
    tapeserver::Hardware hardware(server);
    // Putting nothing in a place empties it.
    hardware.Put(place, std::nullopt);
    tapelink::RaiseEvents(server, hardware.TakeEvents());
}

} // namespace twtest
