#pragma once

#include <PellmoraDesktop/Applications/RunningApplications.h>
#include <PellmoraDesktop/X11/X11Connection.h>
#include <PellmoraDesktop/X11/X11Facilities.h>
#include <PellmoraFoundation/Defaults.h>
#include <Support/Foundation/ManualClock.h>
#include <Support/Live/ChildProcess.h>

#include <gmock/gmock.h>

namespace Pellmora::Testing {

/// The real facilities of the private desktop, without a menu bar, on a clock that the test moves.
class LiveFacilities : public testing::Test {
protected:
    /// A point in the window of `startWitness()`.
    static constexpr QPoint insideWitness{300, 300};

    /// Another program, with the focus, that prints the keys and clicks that reach it.
    [[nodiscard]] std::unique_ptr<ChildProcess> startWitness();

    [[nodiscard]] std::int32_t frontmost() const;

    ManualClock clock;
    MemoryDefaults defaults;
    std::unique_ptr<X11Connection> x11 = X11Connection::open();
    X11Facilities backends{*x11, clock, defaults};
    DesktopFacilities desktop = backends.facilities();
};

} // namespace Pellmora::Testing
