#pragma once

#include "platform/base/clock.h"

#include <map>

namespace twtest {

/// The process's clock while it lives. Time stands still until a test moves it or the code under test waits.
class FakeClock final : public base::Clock {
public:
    /// Starts on 15 March 2024 at 10:00.
    FakeClock();
    ~FakeClock() override;

    void SetNow(const QDateTime& now);
    /// Moves time on, running the timers that fall due in their order.
    void Advance(base::Milliseconds time);

    QDateTime Now() const override;
    base::Milliseconds Ticks() const override { return ticks_; }
    Alarm Schedule(base::Milliseconds delay, std::function<void()> call) override;
    void Wait(base::Milliseconds delay) override;

private:
    QDateTime start_{QDate(2024, 3, 15), QTime(10, 0)};
    base::Milliseconds ticks_{0};
    std::multimap<base::Milliseconds, std::weak_ptr<std::function<void()>>> alarms_;
};

} // namespace twtest
