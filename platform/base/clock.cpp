/*
 * Gives the program its time through one replaceable clock, by default backed by Qt timers and the
 * steady clock. A Timer asks for the current clock at each start and holds the alarm it gets.
 */
#include "platform/base/clock.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <thread>

namespace base {
namespace {

class SystemClock final : public Clock {
public:
    QDateTime Now() const override { return QDateTime::currentDateTime(); }

    Milliseconds Ticks() const override
    {
        return std::chrono::duration_cast<Milliseconds>(std::chrono::steady_clock::now().time_since_epoch());
    }

    Alarm Schedule(Milliseconds delay, std::function<void()> call) override
    {
        auto timer = std::make_shared<QTimer>();
        timer->setSingleShot(true);
        timer->setTimerType(Qt::PreciseTimer);
        timer->callOnTimeout(std::move(call));
        timer->start(delay);
        return timer;
    }

    void Wait(Milliseconds delay) override
    {
        // The exported utilities also serve callers that have no event loop.
        if (!QCoreApplication::instance())
            return std::this_thread::sleep_for(delay);
        QEventLoop loop;
        // The alarm must live until the loop ends; dropped earlier, it would cancel the call that
        // quits the loop.
        const Alarm alarm = Schedule(delay, [&] { loop.quit(); });
        loop.exec();
    }
};

Clock* installed = nullptr;

} // namespace

Clock& Clock::Current()
{
    static SystemClock system;
    return installed ? *installed : system;
}

void Clock::Install(Clock* clock)
{
    installed = clock;
}

// Replacing the alarm frees the closure that is running, so both forms work on a copy of the call.

void Timer::StartOnce(Milliseconds delay, std::function<void()> call)
{
    alarm_ = Clock::Current().Schedule(delay, [this, call = std::move(call)] {
        const auto keep = call;
        // Stopped before the call, so that IsActive is false within it and a restart made there is
        // kept.
        Stop();
        keep();
    });
}

void Timer::StartRepeating(Milliseconds interval, std::function<void()> call)
{
    alarm_ = Clock::Current().Schedule(interval, [this, interval, call = std::move(call)] {
        const auto keep = call;
        // Rearmed first, so that a Stop in the call holds. Nothing touches the timer after the
        // call, which may have destroyed it.
        StartRepeating(interval, keep);
        keep();
    });
}

} // namespace base
