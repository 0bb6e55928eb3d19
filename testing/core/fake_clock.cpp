/*
 * Time is a start date plus a count of ticks, and Advance moves that count while it runs the
 * alarms that wait in tick order.
 */
#include "testing/core/fake_clock.h"

#include <QCoreApplication>

namespace twtest {

FakeClock::FakeClock()
{
    Install(this);
}

FakeClock::~FakeClock()
{
    Install(nullptr);
}

void FakeClock::SetNow(const QDateTime& now)
{
    // Shifts the calendar alone; ticks and pending alarms stay as they are.
    start_ = now.addMSecs(-ticks_.count());
}

QDateTime FakeClock::Now() const
{
    return start_.addMSecs(ticks_.count());
}

base::Clock::Alarm FakeClock::Schedule(base::Milliseconds delay, std::function<void()> call)
{
    auto alarm = std::make_shared<std::function<void()>>(std::move(call));
    alarms_.emplace(ticks_ + delay, alarm);
    // The map holds a weak pointer, so an alarm whose caller drops this one never runs.
    return alarm;
}

void FakeClock::Advance(base::Milliseconds time)
{
    const base::Milliseconds end = ticks_ + time;
    while (!alarms_.empty() && alarms_.begin()->first <= end) {
        const auto due = alarms_.extract(alarms_.begin());
        // A callback may itself have advanced time, which must not run backwards.
        ticks_ = std::max(ticks_, due.key());
        if (const auto call = due.mapped().lock())
            (*call)();
    }
    ticks_ = std::max(ticks_, end);
}

void FakeClock::Wait(base::Milliseconds delay)
{
    QCoreApplication::processEvents();
    Advance(delay);
}

} // namespace twtest
