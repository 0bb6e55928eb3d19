#pragma once

#include <QDateTime>

#include <chrono>
#include <functional>
#include <memory>

namespace base {

using Milliseconds = std::chrono::milliseconds;

/// The source of all dates, tick counts, timers and waits. Tests install one that they move by hand.
class Clock {
public:
    /// A pending call, which is cancelled when the last copy of its alarm goes.
    using Alarm = std::shared_ptr<void>;

    virtual ~Clock() = default;

    /// The workstation's local date and time.
    virtual QDateTime Now() const = 0;
    /// Time since some fixed moment; never goes back.
    virtual Milliseconds Ticks() const = 0;
    virtual Alarm Schedule(Milliseconds delay, std::function<void()> call) = 0;
    /// Returns after the delay, dispatching events meanwhile.
    virtual void Wait(Milliseconds delay) = 0;

    static Clock& Current();
    /// Null returns to the system's clock.
    static void Install(Clock* clock);
};

inline QDateTime Now()
{
    return Clock::Current().Now();
}

inline Milliseconds Ticks()
{
    return Clock::Current().Ticks();
}

inline void Wait(Milliseconds delay)
{
    Clock::Current().Wait(delay);
}

/// A timer on the current clock. Its call may stop, restart or destroy it.
class Timer {
public:
    Timer() = default;
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    void StartOnce(Milliseconds delay, std::function<void()> call);
    void StartRepeating(Milliseconds interval, std::function<void()> call);
    void Stop() { alarm_.reset(); }
    bool IsActive() const { return alarm_ != nullptr; }

private:
    Clock::Alarm alarm_;
};

} // namespace base
