/*
 * Waits for an item's window to show on a screen, lets it settle, and clicks the centre of its
 * frame through an input session. A click first clears up after an earlier one, then starts the
 * session, and on success or failure runs the cleanup before it finishes the session.
 */
#include <PellmoraPlatform/Input/MenuBarItemClicker.h>

#include <PellmoraDesktop/Screens/Screens.h>
#include <PellmoraFoundation/Tasks/Failure.h>
#include <PellmoraPlatform/Discovery/WindowListing.h>
#include <PellmoraPlatform/Input/SingleMoveError.h>

namespace Pellmora {

namespace {

constexpr auto firstPause = 20ms;
constexpr auto appearanceLimit = 800ms;
constexpr auto pollInterval = 10ms;
constexpr auto settlePause = 50ms;

} // namespace

MenuBarItemClicker::MenuBarItemClicker(MenuBarFacilities menuBar, DesktopFacilities desktop, Clock& clock)
    : m_windows(menuBar.windows)
    , m_screens(desktop.screens)
    , m_clock(clock)
    , m_input(desktop, menuBar.poster, clock)
{
}

Task<QRectF> MenuBarItemClicker::click(WindowNumber window, MouseButton button)
{
    co_await m_input.cleanup(); // An earlier click may have left its release unconfirmed.
    m_input.start();

    QRectF frame;
    const auto clickOnceSettled = [&]() -> Task<> {
        frame = co_await settledFrame(window);
        co_await m_input.click(frame.center(), button);
        co_await m_input.cleanup();
    };
    // The failure is held as a value, so that the cleanup and `finish` below still run.
    const auto failure = co_await failureOf(clickOnceSettled());
    const auto cleanupFailure = co_await failureOf(m_input.cleanup());
    m_input.finish();
    // Without a `failure`, the cleanup inside the click has already succeeded. After a failed
    // click, a failed cleanup is the one reported.
    if (failure)
        std::rethrow_exception(cleanupFailure ? cleanupFailure : failure);
    co_return frame;
}

Task<QRectF> MenuBarItemClicker::settledFrame(WindowNumber window)
{
    co_await shielded(m_clock.sleep(firstPause));
    // The limit starts after the first pause, so a missing item is given up about 820 ms after the
    // call, with a look every 10 ms.
    const auto deadline = m_clock.now() + appearanceLimit;
    while (!frameOnScreen(window)) {
        // The sleeps are shielded, so cancellation is noticed here and leaves as a
        // `SingleMoveError`.
        require(!ThisTask::isCancelled(), SingleMoveError::cancelled);
        require(m_clock.now() < deadline, SingleMoveError::itemNotOnScreen);
        co_await shielded(m_clock.sleep(pollInterval));
    }

    co_await shielded(m_clock.sleep(settlePause));
    // Read again, as the window may have moved or vanished during the pause.
    const auto frame = frameOnScreen(window);
    require(frame.has_value(), SingleMoveError::itemNotOnScreen);
    co_return *frame;
}

std::optional<QRectF> MenuBarItemClicker::frameOnScreen(WindowNumber window) const
{
    const auto frame = MenuBarScreenRect::bounds(m_windows, window);
    // This dereferences `frame`, so the test for a value must stay first in the condition below.
    const auto showsIt = [&](const Screen& screen) { return screen.frame.intersects(*frame); };
    return frame && std::ranges::any_of(m_screens.all(), showsIt) ? frame : std::nullopt;
}

} // namespace Pellmora
