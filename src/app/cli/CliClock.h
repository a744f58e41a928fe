#pragma once
#include "core/Clock.h"

namespace tarvex {

// The system's clock until a time of day is set; from then on it stands still where it
// was put, so scripted clicks and keys get exact times.
class CliClock final : public Clock {
public:
    double Now() const override { return manual_ ? fixed_.Now() : system_.Now(); }
    void SetTimeOfDay(double seconds) {
        if (!manual_)
            fixed_.Set(system_.Now());
        manual_ = true;
        fixed_.SetTimeOfDay(seconds);
    }

private:
    SystemClock system_;
    ManualClock fixed_;
    bool manual_ = false;
};

} // namespace tarvex
