/*
 * Carries the request to click a menu bar item through to its end. Every request enters through
 * `open`, and enters it again after a wait: the user's input has to be released, then the menu bar
 * has to be free, and then the item is clicked at once or first moved into view. While it moves,
 * the request rests in `m_pendingOpen` until the layout model reports the end of the move. An item
 * with an entry in the temporary shows is scheduled to go back after the click, even if the click
 * failed.
 */
#include <PellmoraApp/Opening/ItemOpener.h>

#include <PellmoraApp/Hub/Admission.h>
#include <PellmoraApp/Hub/AppDocument.h>
#include <PellmoraApp/Images/MenuBarImageModel.h>
#include <PellmoraApp/Layout/LayoutMirror.h>
#include <PellmoraApp/Layout/LayoutModel.h>
#include <PellmoraApp/Movement/InputReleaseWaiter.h>
#include <PellmoraApp/Opening/Sightings.h>
#include <PellmoraApp/Opening/TemporaryPlacement.h>
#include <PellmoraApp/Reveal/TemporaryShows.h>
#include <PellmoraCore/Localization/L10n.h>
#include <PellmoraFoundation/EnumeratedError.h>
#include <PellmoraPlatform/Discovery/MenuBarDiscovery.h>
#include <PellmoraPlatform/Discovery/MenuBarSourceProcess.h>
#include <PellmoraPlatform/Input/MenuBarItemClicker.h>

namespace Pellmora {
namespace {

using L10n::translate;

constexpr auto inputReleaseLimit = 1500ms;
constexpr auto freeWaitInterval = 50ms;
// 60 rounds of 50 ms let a request wait about 3 s for the menu bar.
constexpr int freeWaitRounds = 60;

const QString unknownItem = u"无法确认要点开的项目，请稍后重试。"_s;

// Returns the first window on screen that belongs to `owner` and is not in `before`. With windows
// 11 and 12 before and 11, 12 and 15 now, that is 15 if `owner` has it. Nothing comes back if no
// such window is open yet.
std::optional<WindowNumber> newWindow(const WindowList& windows, std::int32_t owner, const QSet<WindowNumber>& before)
{
    for (const WindowRow& window : windows.rows({.onScreenOnly = true})) {
        if (window.ownerPID == owner && !before.contains(window.number))
            return window.number;
    }
    return std::nullopt;
}

} // namespace

ItemOpener::ItemOpener(Parts parts)
    : m_parts(parts)
{
}

void ItemOpener::openItem(const QUuid& id, MouseButton button)
{
    open({.id = id, .button = button});
}

Task<> ItemOpener::relocationFinished(bool completed)
{
    // The exchange empties `m_pendingOpen` before the click starts, so a later `layoutBecameIdle`
    // finds nothing to abandon.
    if (!completed)
        abandonPendingOpen();
    else if (const auto request = std::exchange(m_pendingOpen, std::nullopt))
        co_await clickShownItem(*request);
}

void ItemOpener::stop()
{
    // A click that is already running in `m_click` is left to end by itself.
    abandonWaits();
    m_pendingOpen.reset();
}

void ItemOpener::open(Request request)
{
    abandonWaits();
    if (!m_parts.openWaiter.isInputIdle())
        return openWhenReleased(request);
    if (const auto reason = busyReason()) {
        // A request waits for a free menu bar once at most. It is refused right away if it has had
        // that wait, or if the reason is one that lasts.
        if (request.waited || m_parts.admission.lastingRelocationRefusal())
            return m_parts.document.refuse(*reason);
        m_openWhenFree = m_tasks.start(openWhenFree(request));
    } else if (isHidden(request.id)) {
        bringIntoView(request);
    } else {
        m_click = m_tasks.start(clickShownItem(request));
    }
}

void ItemOpener::abandonWaits()
{
    m_parts.openWaiter.cancel();
    m_openWhenFree = {};
}

void ItemOpener::openWhenReleased(const Request& request)
{
    m_parts.openWaiter.run({
        .within = inputReleaseLimit,
        .stillWanted = [] { return true; },
        .timedOut = [this] { m_parts.document.refuse(translate(u"请松开修饰键和鼠标后再点开项目。"_s)); },
        .then = [this, request] { open(request); },
    });
}

Task<> ItemOpener::openWhenFree(Request request)
{
    for (int round = 0; round < freeWaitRounds; ++round) {
        // The sleep comes first because `open` has just found the menu bar busy.
        co_await m_parts.clock.sleep(freeWaitInterval);
        if (!busyReason())
            break;
    }
    // This is set even if the menu bar is still busy after the last round; `open` then refuses
    // instead of starting another wait.
    request.waited = true;
    open(request);
}

std::optional<QString> ItemOpener::busyReason() const
{
    // Two runs of synthetic input would each take the other for interference.
    return m_parts.admission.relocationUnavailableReason().or_else([this] {
        return m_click.isRunning() ? std::optional(translate(u"当前操作正在执行或清理输入。"_s)) : std::nullopt;
    });
}

bool ItemOpener::isHidden(const QUuid& id) const
{
    // An item also counts as hidden if it is in the visible section but covered, as by the notch.
    const auto rows = m_parts.mirror.liveRows();
    return rows[ItemRegion::hidden].contains(id) || rows[ItemRegion::alwaysHidden].contains(id)
           || Sightings::isCovered({m_parts.screens, m_parts.windows, m_parts.mirror, m_parts.images}, id,
                                   m_parts.mirror.liveMirror().value(ItemRegion::visible));
}

void ItemOpener::bringIntoView(Request request)
{
    // The window is looked up before the move and kept in the request, so that `clickForPopup`
    // uses the same one afterwards.
    request.window = windowOf(request.id);
    if (!request.window)
        return m_parts.document.refuse(translate(unknownItem));

    TemporaryPlacement& placement = m_parts.temporaryPlacement;
    // The way back is worked out from the present rows, so it has to be noted before the item
    // leaves its place. Without a usable neighbor no entry is added here.
    if (const auto place = placement.neighborPlacement(request.id))
        m_parts.temporaryShows.add(request.id, place->anchor, place->side);
    // The request is stored before the move is started, so that a report of its end finds it. A
    // refusal takes it out again.
    m_pendingOpen = request;
    if (const auto refusal = placement.showItemWhereItFits(request.id, /*quiet=*/false)) {
        dropPendingOpen();
        m_parts.document.refuse(*refusal);
    }
}

std::optional<WindowNumber> ItemOpener::windowOf(const QUuid& id) const
{
    const auto item = m_parts.mirror.displayItem(id);
    return item ? m_parts.images.windowID(*item) : std::nullopt;
}

Task<> ItemOpener::clickShownItem(Request request)
{
    std::optional<WindowNumber> popup;
    try {
        // If this throws, `popup` stays empty and the steps for the way back below still run.
        popup = co_await clickForPopup(request);
    } catch (const Error& error) {
        refuseOpenLater(L10n::error(error));
    }

    // Clicked or not, an item that was brought into view has to go back.
    if (m_parts.temporaryShows.contains(request.id)) {
        m_parts.temporaryShows.markShown(request.id, popup, m_parts.clock.now());
        m_parts.temporaryPlacement.scheduleRehide();
    }
}

Task<std::optional<WindowNumber>> ItemOpener::clickForPopup(Request request)
{
    const auto item = m_parts.mirror.displayItem(request.id);
    const auto window = request.window ? request.window : windowOf(request.id);
    if (!item || !window)
        throw Error(unknownItem);
    // A process whose launch can't be verified gets no click.
    if (!item->launchVerified())
        throw EnumeratedError(RuntimeTargetError::processUnverifiable);

    // This has to be read before the click, or the popup would already be among the known windows.
    const auto before = Sightings::onScreenWindowIDs(m_parts.windows);
    const QRectF frame = co_await m_parts.itemClicker.click(*window, request.button);
    const auto owner = MenuBarSourceProcess::pid(frame, item->processID, m_parts.accessibility, m_parts.applications);
    co_return newWindow(m_parts.windows, owner, before);
}

void ItemOpener::abandonPendingOpen()
{
    // `layoutBecameIdle` also arrives when no request is on its way, and then nothing may be
    // refused.
    if (!m_pendingOpen)
        return;
    dropPendingOpen();
    refuseOpenLater(
        L10n::join({translate(u"没能把这个项目挪到菜单栏上，所以没有点开它。"_s), m_parts.layout.status()}));
}

void ItemOpener::dropPendingOpen()
{
    // An item that an earlier request brought out still needs its way back.
    const QUuid id = std::exchange(m_pendingOpen, std::nullopt)->id;
    if (!m_parts.temporaryShows.isShown(id))
        m_parts.temporaryShows.remove(id);
}

void ItemOpener::refuseOpenLater(const QString& sentence)
{
    // The note opens a menu, which must not happen in the middle of the layout model's operation.
    m_parts.document.setErrorMessage(sentence);
    m_tasks.start([this, sentence]() -> Task<> {
        Q_EMIT m_parts.document.openRefused(sentence);
        co_return;
    });
}

} // namespace Pellmora
