/*
 * Carries out layout operations in which synthetic drags move menu bar items. A preparation waits
 * for the pointer to rest, fills the table in `m_windows` and starts the input session. Observing,
 * measuring and sending then resolve their nodes through that table, and `finish` ends the session
 * and empties it. `m_shelfSpacerOperation` separates the two kinds of operation: while it is set,
 * the spacer is the only thing that may be moved, and bound items merely anchor it.
 */
#include <PellmoraPlatform/Layout/NativeLayoutDriver.h>

#include <PellmoraCore/Layout/Moves/MenuBarMoveGesture.h>
#include <PellmoraCore/Layout/Moves/ShelfSpacerRules.h>
#include <PellmoraCore/Layout/SystemMenuBarItems.h>
#include <PellmoraDesktop/Applications/RunningApplications.h>
#include <PellmoraPlatform/Discovery/MenuBarDiscovery.h>
#include <PellmoraPlatform/Discovery/MenuBarWindowLocator.h>
#include <PellmoraPlatform/Input/InputPreconditions.h>
#include <PellmoraPlatform/Input/SingleMoveError.h>
#include <PellmoraPlatform/Layout/MenuBarBand.h>
#include <PellmoraPlatform/StatusItems/ShelfSpacerStatusItem.h>

namespace Pellmora {

namespace {

constexpr auto widenSettle = 500ms;
constexpr auto narrowSettle = 200ms;

void requireSpacer(bool condition, ShelfSpacerFailure otherwise = ShelfSpacerFailure::unavailable)
{
    if (!condition)
        throw EnumeratedError(otherwise);
}

/// The one window that lies at the item's frame, which must be the one that the reference names, if any.
LayoutWindows::Bound pairedWindow(const std::optional<QRectF>& frame, const LayoutItemReference& reference,
                                  const QList<MenuBarWindowInfo>& windows)
{
    // `value` yields a default window when nothing was matched, which the check for 0 below turns
    // away.
    const auto window =
        MenuBarWindowLocator::resolve({{reference.runtimeID, frame}}, windows).value(reference.runtimeID);
    // Without a named window, the found one is compared with itself and passes. If 7 was found, a
    // reference to 7 passes and one to 9 throws.
    require(window.windowID != 0 && reference.window.value_or(window.windowID) == window.windowID,
            SingleMoveError::windowUnconfirmed);
    return {.window = window.windowID, .ownerPID = window.ownerPID};
}

} // namespace

NativeLayoutDriver::NativeLayoutDriver(MenuBarDiscovery& discovery, NativeSectionDriver& sections,
                                       MenuBarFacilities menuBar, DesktopFacilities desktop, Clock& clock, Hooks hooks)
    : m_discovery(discovery)
    , m_sections(sections)
    , m_desktop(desktop)
    , m_clock(clock)
    , m_hooks(std::move(hooks))
    , m_listing(menuBar.windows)
    , m_geometry(menuBar.windows)
    , m_input(desktop, menuBar.poster, clock)
{
}

bool NativeLayoutDriver::menuBarOnScreen(const QList<MenuBarWindowInfo>& among, const Screens& screens)
{
    const QRectF band = MenuBarBand::frame(screens);
    // One window with its centre at the band's height is enough. An empty listing counts as a
    // hidden menu bar.
    return std::ranges::any_of(among, [&](const auto& window) { return MenuBarBand::holds(band, window.frame); });
}

// Preparing

Task<LayoutSnapshot> NativeLayoutDriver::prepare(QList<LayoutItemReference> binding)
{
    // The wait can suspend for a while, so the windows are listed only after it.
    co_await awaitAdmission();
    m_windows = {};
    m_shelfSpacerOperation = false;
    require(menuBarOnScreen(allWindows(), m_desktop.screens), SingleMoveError::menuBarHidden);

    // Must be read before `prepare` below, which may change the answer.
    const bool hadBoundaries = m_sections.isPrepared();
    co_await m_sections.prepare();
    // `widenForMoves` must stay on the left, as `!hadBoundaries` in front would skip the call by
    // short-circuit. New boundaries or a changed width need time to settle before frames are read.
    if (m_sections.widenForMoves(true) || !hadBoundaries)
        co_await m_clock.sleep(widenSettle);

    // Items that can't be bound don't fail the preparation. They are returned with their reasons.
    const auto unbound = bindAll(binding);
    startInput();
    co_return {observeNodes(), unbound};
}

Task<LayoutSnapshot> NativeLayoutDriver::prepareShelfSpacer(QList<LayoutItemReference> binding, QRectF zone)
{
    m_windows = {};
    // Both flags are set before the first suspension, so a `cancel` during the waits below is
    // recorded for this operation.
    m_shelfSpacerOperation = true;
    m_shelfSpacerCancelled = false;
    co_await awaitAdmission();
    co_await showShelfSpacer(zone);

    // The session has to run before the anchors are bound, since binding them begins with
    // `m_input.check()`.
    startInput();
    const auto unbound = bindShelfAnchors(std::move(binding));
    co_return {observeNodes(), unbound};
}

Task<> NativeLayoutDriver::awaitAdmission()
{
    co_await InputPreconditions::waitForPointerRest(&m_desktop.input, &m_clock);
    InputPreconditions::admission(m_desktop);
}

Task<> NativeLayoutDriver::showShelfSpacer(QRectF zone)
{
    requireSpacer(shelfSpacerMayMove() && ShelfSpacerRules::validZone(zone)
                  && zone.intersects(MenuBarBand::frame(m_desktop.screens)));
    co_await m_hooks.shelfSpacer->prepare(zone.width());
    // Asked again, because a cancellation or another change may have come while the hook was
    // preparing.
    requireSpacer(!m_shelfSpacerCancelled && shelfSpacerMayMove());

    // One listing serves both the search and the menu bar check, so they judge the same moment.
    const auto windows = allWindows();
    m_windows.shelfSpacer = findShelfSpacer(windows);
    requireSpacer(menuBarOnScreen(windows, m_desktop.screens) && m_windows.shelfSpacer,
                  ShelfSpacerFailure::windowUnavailable);
}

void NativeLayoutDriver::startInput()
{
    // Set before `start`, as click suppression takes effect when monitoring starts.
    m_input.setSuppressesClicks(suppressesClicks);
    m_input.start();
}

// Binding

NativeLayoutDriver::Reasons NativeLayoutDriver::bindAll(const QList<LayoutItemReference>& binding)
{
    // All references are matched against the same listing, so they can be compared with one
    // another.
    const auto windows = allWindows();
    Reasons unbound;
    for (const auto& reference : binding) {
        // A failure is kept as this item's reason, and the loop goes on with the others.
        try {
            const Bound bound = bind(reference, windows);
            // An item that resolved to the spacer's window is refused, or one window would stand
            // for two nodes.
            require(!m_windows.shelfSpacer || bound.window != m_windows.shelfSpacer->windowID,
                    SingleMoveError::invalidPair);
            m_windows.bound.insert(reference.runtimeID, bound);
        } catch (const Error& error) {
            unbound.insert(reference.runtimeID, error.outcomeReason());
        }
    }
    return unbound;
}

/// The spacer is placed without the user watching, so only an item that is beyond all doubt may anchor it.
NativeLayoutDriver::Reasons NativeLayoutDriver::bindShelfAnchors(QList<LayoutItemReference> candidates)
{
    m_input.check();
    Reasons unbound;
    for (const auto& candidate : std::as_const(candidates)) {
        // A repeated ID rules out all its entries, not just the later ones: of A, A and B, only B
        // remains. They are removed after the loop, so that the count sees the full list.
        if (!candidate.window
            || std::ranges::count(std::as_const(candidates), candidate.runtimeID, &LayoutItemReference::runtimeID) > 1)
            unbound.insert(candidate.runtimeID, u"避让锚点缺少唯一的实时窗口链接。"_s);
    }
    candidates.removeIf([&](const LayoutItemReference& candidate) { return unbound.contains(candidate.runtimeID); });

    unbound.insert(bindAll(candidates));
    // Sharing shows only once all candidates are bound, so this has to follow `bindAll`.
    for (const auto& item : m_windows.dropSharedWindows())
        unbound.insert(item, u"多个运行身份指向同一窗口，未用作避让锚点。"_s);
    return unbound;
}

NativeLayoutDriver::Bound NativeLayoutDriver::bind(const LayoutItemReference& reference,
                                                   const QList<MenuBarWindowInfo>& windows)
{
    // Frames supplied by the hooks take precedence, and discovery is asked only when neither hook
    // knows the item.
    if (const auto frame = m_hooks.paletteFrame(reference.runtimeID)) {
        auto bound = pairedWindow(frame, reference, windows);
        bound.movable = true;
        return bound;
    }
    if (const auto frame = m_hooks.entryFrame(reference.runtimeID)) {
        auto bound = pairedWindow(frame, reference, windows);
        // `movable` stays false, so `send` by ID refuses the entry and it moves only through
        // `windowOf`.
        bound.isEntry = true;
        return bound;
    }

    const auto item = m_discovery.freshTarget(reference.runtimeID, std::nullopt, true).item;
    auto bound = pairedWindow(item.frame, reference, windows);
    if (!item.launchVerified())
        throw EnumeratedError(RuntimeTargetError::processUnverifiable);
    // Pinned system items and this process's own are still bound, because they can serve as
    // anchors even though they can't be dragged.
    bound.movable = !SystemMenuBarItems::isPinned(item.accessibilityIdentifier.value_or(QString()))
                    && item.processID != m_desktop.applications.own().processID;
    bound.skipsProcessRelease = MenuBarMoveGesture::processReleaseSkipped(item.bundleIdentifier);
    return bound;
}

// Reading

Task<LayoutSnapshot> NativeLayoutDriver::observe()
{
    co_return {observeNodes()};
}

QList<LayoutNode> NativeLayoutDriver::observeNodes()
{
    m_input.check();
    auto windows = allWindows();
    // A spacer found once is kept for the operation, while the boundaries are looked up at each
    // reading.
    if (!m_windows.shelfSpacer)
        m_windows.shelfSpacer = findShelfSpacer(windows);
    m_windows.boundaries = m_sections.boundaryWindows(windows);

    const QRectF band = MenuBarBand::frame(m_desktop.screens);
    // Filtered only after the searches above, which need the full listing. Windows outside the
    // band do not become nodes.
    windows.removeIf([&](const MenuBarWindowInfo& window) { return !MenuBarBand::holds(band, window.frame); });
    return m_windows.nodes(windows);
}

Task<LayoutFrames> NativeLayoutDriver::frames(QList<LayoutNodeID> nodes)
{
    m_input.check();
    if (m_shelfSpacerOperation)
        requireMovableShelfSpacer();

    // `numbers` runs parallel to `nodes`, so one index serves both. A node without a window throws
    // here.
    QList<WindowNumber> numbers;
    for (const auto& node : std::as_const(nodes))
        numbers.append(m_windows.window(node));
    const auto bounds = m_geometry.bounds(numbers);

    LayoutFrames frames;
    for (qsizetype index = 0; index < nodes.size(); ++index) {
        // A window whose bounds can't be read is left out of the answer, so callers must expect
        // fewer frames than nodes.
        if (bounds.contains(numbers[index]))
            frames.insert(nodes[index], bounds[numbers[index]]);
    }
    co_return frames;
}

std::optional<QRectF> NativeLayoutDriver::shelfSpacerFrame() const
{
    // Without a spacer hook there is no frame, and `findShelfSpacer` then finds nothing.
    return m_hooks.shelfSpacer ? m_hooks.shelfSpacer->frame() : std::nullopt;
}

std::optional<MenuBarWindowInfo> NativeLayoutDriver::findShelfSpacer(const QList<MenuBarWindowInfo>& among) const
{
    const auto frame = shelfSpacerFrame();
    return frame ? ShelfSpacerStatusItem::matchedWindow(*frame, among) : std::nullopt;
}

void NativeLayoutDriver::requireMovableShelfSpacer() const
{
    requireSpacer(m_shelfSpacerOperation && shelfSpacerMayMove() && shelfSpacerFrame() && m_windows.shelfSpacer);
}

// Moving

Task<bool> NativeLayoutDriver::send(QUuid target, LayoutSlot slot, double offset)
{
    require(!m_shelfSpacerOperation, SingleMoveError::immovable);
    require(m_windows.bound.contains(target), SingleMoveError::invalidPair);
    // A copy, so that the drag does not depend on the table while it is suspended.
    const Bound moved = m_windows.bound.value(target);
    require(moved.movable, SingleMoveError::immovable);
    co_return co_await drag(moved, slot, offset);
}

Task<bool> NativeLayoutDriver::send(OwnControl control, LayoutSlot slot, double offset)
{
    const Bound moved = co_await windowOf(control);
    // In a spacer operation, an anchor known only by its window number is refused, as no binding
    // has confirmed what it is.
    require(!m_shelfSpacerOperation || !slot.anchor.windowNumber(), SingleMoveError::invalidPair);
    co_return co_await drag(moved, slot, offset);
}

Task<NativeLayoutDriver::Bound> NativeLayoutDriver::windowOf(OwnControl control)
{
    if (control == OwnControl::shelfSpacer()) {
        // The spacer waits for a resting pointer before each move. The checks come after the wait,
        // since the session or the spacer may have changed during it.
        co_await InputPreconditions::waitForPointerRest(&m_desktop.input, &m_clock);
        m_input.check();
        requireMovableShelfSpacer();
        co_return {.window = m_windows.shelfSpacer->windowID, .ownerPID = m_windows.shelfSpacer->ownerPID};
    }

    require(!m_shelfSpacerOperation, SingleMoveError::immovable);
    if (const auto entry = control.node().runtimeID()) {
        // An unknown ID yields a default `Bound`, whose `isEntry` is false, and is refused like
        // any other item.
        const Bound bound = m_windows.bound.value(*entry);
        require(bound.isEntry, SingleMoveError::immovable);
        co_return bound;
    }

    // The table holds only the boundary's number, so its owner comes from a new listing, which
    // also shows whether the window still exists.
    const auto windows = allWindows();
    const auto boundary = std::ranges::find(windows, m_windows.window(control.node()), &MenuBarWindowInfo::windowID);
    require(boundary != windows.end(), SingleMoveError::windowUnconfirmed);
    co_return {.window = boundary->windowID, .ownerPID = boundary->ownerPID};
}

Task<bool> NativeLayoutDriver::drag(Bound moved, LayoutSlot slot, double offset)
{
    const WindowNumber anchor = m_windows.window(slot.anchor);
    // Both frames are read together just before the drag, because earlier moves may have shifted
    // them.
    const auto bounds = m_geometry.bounds({moved.window, anchor});
    require(bounds.contains(moved.window) && bounds.contains(anchor), SingleMoveError::windowUnconfirmed);

    const auto points = MenuBarMoveGesture::points(bounds[moved.window], bounds[anchor], slot.side,
                                                   MenuBarBand::mainDisplay(m_desktop.screens));
    // The offset shifts only the drop point, and only sideways: with an end at x = 500 and an
    // offset of -3, the drop is at 497. The release point is the window's centre before the drag.
    co_return co_await m_input.move({
        .grab = points.start,
        .drop = points.end + QPointF(offset, 0),
        .releasePoint = bounds[moved.window].center(),
        .ownerPID = moved.ownerPID,
        .window = moved.window,
        .skipsProcessRelease = moved.skipsProcessRelease,
    });
}

// Ending

Task<> NativeLayoutDriver::cleanup()
{
    return m_input.cleanup();
}

Task<> NativeLayoutDriver::finish()
{
    m_input.finish();
    m_windows = {};
    // `exchange` reads the flag and resets it in one step. After a spacer operation the narrowing
    // is skipped, as that path never widened anything. The sleep is shielded, so a cancelled task
    // still waits for the layout to settle.
    if (!std::exchange(m_shelfSpacerOperation, false) && m_sections.widenForMoves(false))
        co_await shielded(m_clock.sleep(narrowSettle));
}

void NativeLayoutDriver::cancel()
{
    // Sets the mark only during a spacer operation and never clears it. The next
    // `prepareShelfSpacer` does that.
    m_shelfSpacerCancelled |= m_shelfSpacerOperation;
    m_input.cancel();
}

} // namespace Pellmora
