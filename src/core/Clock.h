#pragma once
// "Now" for everything that depends on time: gestures, type-ahead, script numbers.

namespace tarvex {

class Clock {
public:
    virtual ~Clock() = default;
    // Local date and time as days since 1899-12-30, time of day as the fraction.
    virtual double Now() const = 0;
    // Seconds since local midnight, with fractions.
    double SecondsSinceMidnight() const;
};

class SystemClock final : public Clock {
public:
    double Now() const override;
};

// A clock that stands still until told otherwise: tests and the headless front end.
class ManualClock final : public Clock {
public:
    explicit ManualClock(double now = 46000.5) : now_(now) {}
    double Now() const override { return now_; }
    void Set(double now) { now_ = now; }
    void SetTimeOfDay(double seconds);
    void Advance(double seconds) { now_ += seconds / 86400.0; }

private:
    double now_;
};

} // namespace tarvex
