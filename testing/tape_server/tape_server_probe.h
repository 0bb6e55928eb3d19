#pragma once

#include "standins/tapelink/control.h"
#include "standins/tapeserver/setup.h"

#include <ostream>

namespace twtest {

/// A request's code and block: Request(16, "01 03 03000000").
struct Request {
    Request(int code, std::string_view hexBlock = {});
    Request(int code, base::Bytes block) : code(code), block(std::move(block)) {}

    bool operator==(const Request&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Request& request);

    int code;
    base::Bytes block;
};

/// Watches the tape servers of the test's site, and makes things happen there.
class TapeServerProbe {
public:
    TapeServerProbe();
    ~TapeServerProbe();

    /// Makes FS1, logged in and running a tape server, with the demo's hardware, media and database
    /// (standins/demo/tape_hardware.cpp); far quicker than the whole demo site.
    static void InstallDemoServer();

    std::vector<int> Codes() const;
    Request LastRequest() const;

    /// The next request, after `skip` others, is refused by the server or cannot be sent.
    static void FailWithStatus(int status, int skip = 0);
    static void FailToSend(int result, int skip = 0);

    /// Changes the hardware, and raises the events that tell of it. They arrive when the test lets events happen.
    static void Change(std::string_view server, const std::function<void(tapeserver::Setup&)>& change);
    static void SetBusy(std::string_view server, std::uint8_t device, bool busy = true);
    static void Remove(std::string_view server, tapeserver::Place place);

    std::vector<tapelink::SentRequest> requests;
};

} // namespace twtest
