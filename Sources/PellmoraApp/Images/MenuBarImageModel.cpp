/*
 * Captures the pictures of menu bar items, follows the frames of their windows and samples the
 * bar's backdrop. A full refresh reads the permission, links items with windows, captures the
 * linked windows and takes the backdrop, in that order, as later steps use what earlier ones left
 * in the members. Pictures are stored by window and reach items through the links, so a new
 * pairing alone needs no new capture. The steps write to m_state, and changed is emitted only when
 * that differs from the state last announced. Item windows left over while some item has none lead
 * to a delayed request for another observation.
 */
#include <PellmoraApp/Images/MenuBarImageModel.h>

#include <PellmoraDesktop/MenuBar/MenuBarFacilities.h>
#include <PellmoraDesktop/Screens/Screens.h>
#include <PellmoraDesktop/Session/DesktopFacilities.h>
#include <PellmoraDesktop/Theme/DesktopTheme.h>

#include <QScopedValueRollback>

namespace Pellmora {

namespace {

constexpr double scaleWithoutScreens = 2;

/// A hidden item lies on no screen, and goes by the primary one.
double scaleAt(const QRectF& frame, const Screens& screens)
{
    // For a frame that touches two screens, the first in the list decides.
    for (const Screen& screen : screens.all()) {
        if (screen.frame.intersects(frame))
            return screen.scale;
    }
    const auto primary = screens.primary();
    return primary ? primary->scale : scaleWithoutScreens;
}

ItemPicture normalized(const QImage& capture, const ItemCaptureRequest& request)
{
    // The screen's scale goes in as the fallback, for a capture whose own height doesn't settle
    // it.
    return ItemPicture::normalized(capture, request.frame.height(), request.backingScaleFactor);
}

} // namespace

// Members are initialized in the order in which the class declares them, so m_capturer and
// m_permission have to be declared ahead of m_service and m_sampler, which are built from them.
MenuBarImageModel::MenuBarImageModel(const MenuBarFacilities& bar, const DesktopFacilities& desktop, Clock& clock,
                                     Hooks hooks)
    : m_screens(desktop.screens)
    , m_clock(clock)
    , m_hooks(std::move(hooks))
    , m_windows(bar.windows)
    , m_capturer(bar.capture)
    , m_permission(desktop.permissions, bar.windows)
    , m_service(m_capturer, m_permission, clock)
    , m_sampler(bar.windows, m_capturer, m_permission)
    , m_links(clock)
{
    // Text and symbols are captured in the bar's ink, and would be unreadable on the backdrop of the other appearance.
    connect(&desktop.theme, &DesktopTheme::changed, this, &MenuBarImageModel::discardPictures);
}

void MenuBarImageModel::refresh()
{
    using Model = MenuBarImageModel;
    // The permission comes first: if it has been lost, that step forgets all findings, and relink
    // then builds the links anew without pictures.
    runPass({&Model::readPermission, &Model::relink, &Model::captureItems, &Model::sampleBackdrop});
}

void MenuBarImageModel::refreshLivePositions()
{
    // Nothing is captured, so no permission is needed. Frames are brought up to date, and an item
    // now linked to a window captured earlier gets that picture.
    runPass({&MenuBarImageModel::relink});
}

void MenuBarImageModel::recordItemWindowMoves()
{
    if (preview)
        return;
    // The order matters, because noting a move resets the flag that noteScan sets.
    m_links.noteItemWindowMoves(m_windows.menuBarWindows(false));
    m_links.noteScan();
}

QHash<QUuid, ItemPicture> MenuBarImageModel::freshImages(const QList<DiscoveredItem>& items) const
{
    if (preview || !permissionGranted())
        return {};

    // Works from a new listing instead of the frames of the last relink, and skips links whose
    // window is gone. The pictures go to the caller only; m_windowImages stays as it is.
    const auto listed = m_windows.menuBarWindows(false);
    QList<ItemCaptureRequest> requests;
    for (const auto& item : items) {
        const auto link = m_links.all().find(item.id);
        if (link == m_links.all().end())
            continue;
        if (const auto window = std::ranges::find(listed, link->windowID, &MenuBarWindowInfo::windowID);
            window != listed.end())
            requests.append(captureRequest(item.id, *link, window->frame));
    }

    const auto captures = m_service.freshImages(requests);
    QHash<QUuid, ItemPicture> pictures;
    for (const auto& request : requests) {
        if (captures.contains(request.id))
            pictures.insert(request.id, normalized(captures[request.id], request));
    }
    return pictures;
}

std::optional<ItemPicture> MenuBarImageModel::image(const DiscoveredItem& item) const
{
    const auto window = windowID(item);
    if (!window || !m_windowImages.contains(*window))
        return std::nullopt;
    return m_windowImages[*window].picture;
}

std::optional<QRectF> MenuBarImageModel::liveFrame(const DiscoveredItem& item) const
{
    // The frame dates from the last relink; no window is queried here.
    return windowID(item).and_then([this](WindowNumber window) { return windowFrame(window); });
}

std::optional<WindowNumber> MenuBarImageModel::windowID(const DiscoveredItem& item) const
{
    return m_links.windowID(item);
}

std::optional<QRectF> MenuBarImageModel::windowFrame(WindowNumber window) const
{
    return m_links.windowFrame(window);
}

void MenuBarImageModel::recheckPermission()
{
    readPermission();
    announce();
}

void MenuBarImageModel::requestScreenCapture()
{
    m_state.permissionRequested = true;
    m_permission.request();
    recheckPermission();
}

void MenuBarImageModel::openScreenCaptureSettings()
{
    m_permission.openSystemSettings();
}

void MenuBarImageModel::invalidate()
{
    forgetFindings();
    announce();
}

void MenuBarImageModel::discardPending()
{
    // Makes the next full pass sample the backdrop again even though the display is the same.
    m_backdropSample.reset();
    retryMissingImages();
}

void MenuBarImageModel::retryMissingImages()
{
    m_service.retryMissing();
}

void MenuBarImageModel::discardPictures()
{
    // m_windowImages is kept, so views go on showing the present pictures until a later pass
    // replaces them.
    m_backdropSample.reset();
    m_service.clear();
}

void MenuBarImageModel::runPass(std::initializer_list<void (MenuBarImageModel::*)()> steps)
{
    if (preview || m_refreshing)
        return;
    {
        // A hook that calls back into a pass finds the flag set and does nothing. The flag is down
        // again before announce, so a listener to changed can start a pass.
        const QScopedValueRollback running(m_refreshing, true);
        for (const auto step : steps)
            (this->*step)();
    }
    announce();
}

void MenuBarImageModel::readPermission()
{
    const bool wasGranted = std::exchange(m_state.permissionGranted, m_permission.isGranted());
    m_state.grantedPendingRelaunch = m_permission.likelyGrantedPendingRelaunch();
    if (wasGranted && !permissionGranted())
        forgetFindings();
}

void MenuBarImageModel::relink()
{
    const auto listed = m_windows.menuBarWindows(false);
    // Has to come before the relinking, which would otherwise take outdated frames for fresh ones
    // and pair items with the wrong windows.
    m_links.noteItemWindowMoves(listed);
    m_hooks.onMenuBarWindowsListed(listed);
    askForObservation(m_links.relink(m_hooks.observedItems(), listed));
    collectLinkedItems();
}

void MenuBarImageModel::captureItems()
{
    if (!permissionGranted()) {
        m_state.captureSettled = true;
        return;
    }

    QList<ItemCaptureRequest> requests;
    // Every link has a frame, since ItemWindowLinks links only windows it has a frame for and
    // clears both together.
    for (const auto [id, link] : m_links.all().asKeyValueRange())
        requests.append(captureRequest(id, link, *windowFrame(link.windowID)));
    m_windowImages.removeIf([this](const auto& entry) { return !windowFrame(entry.key()); });
    // With no linked window, captureSettled and menuBarHidden keep their earlier values.
    if (requests.isEmpty())
        return;

    const auto captures = m_service.images(requests);
    for (const auto& request : requests) {
        const QImage capture = captures.value(request.id);
        const WindowImage known = m_windowImages.value(request.windowID);
        // A missing capture leaves the window its old picture, and one with a known cache key has
        // been cropped already.
        if (capture.isNull() || known.croppedFrom == capture.cacheKey())
            continue;
        // Pictures compare by identity. Keeping one that looks the same spares every view a redraw.
        const ItemPicture taken = normalized(capture, request);
        const bool looksTheSame = taken.scale == known.picture.scale && taken.image == known.picture.image;
        // The new key is stored even when the old picture is kept, so the same capture isn't
        // cropped and compared again in the next pass.
        m_windowImages.insert(request.windowID, {capture.cacheKey(), looksTheSame ? known.picture : taken});
    }
    // relink collected the pictures before these captures were in.
    collectLinkedItems();
    m_state.captureSettled = true;
    // Windows are linked here, so having no picture for any of them counts as a hidden bar.
    m_state.menuBarHidden = m_state.images.isEmpty();
}

void MenuBarImageModel::sampleBackdrop()
{
    const auto primary = m_screens.primary();
    if (!permissionGranted() || !primary)
        return;
    // One sample serves for as long as the primary screen keeps its frame, or until discardPending
    // or discardPictures drops it.
    if (!m_backdropSample || m_backdropSample->display != primary->frame)
        m_backdropSample = BackdropSample{primary->frame, m_sampler.sample(primary->frame)};
    m_state.backdrop = m_backdropSample->color;
}

void MenuBarImageModel::forgetFindings()
{
    discardPictures();
    m_links.clear();
    m_windowImages.clear();
    // The empty set also wipes the attempt counts, so each window gets its full number of tries
    // again.
    askForObservation({});
    collectLinkedItems();
    m_state.backdrop.reset();
    m_state.captureSettled = false;
    m_state.menuBarHidden = false;
}

void MenuBarImageModel::collectLinkedItems()
{
    m_state.images.clear();
    m_state.liveFrames.clear();
    for (const auto [id, link] : m_links.all().asKeyValueRange()) {
        m_state.liveFrames.insert(id, *windowFrame(link.windowID));
        if (const auto captured = m_windowImages.constFind(link.windowID); captured != m_windowImages.cend())
            m_state.images.insert(id, captured->picture);
    }
}

void MenuBarImageModel::announce()
{
    // exchange returns the old state and stores the new one, so m_announced is up to date before
    // any slot runs.
    if (std::exchange(m_announced, m_state) != m_state)
        Q_EMIT changed();
}

ItemCaptureRequest MenuBarImageModel::captureRequest(QUuid id, const ItemWindowLinks::Link& link,
                                                     const QRectF& frame) const
{
    return {id, link.windowID, frame, scaleAt(frame, m_screens), link.title};
}

void MenuBarImageModel::askForObservation(const QSet<WindowNumber>& missing)
{
    // A window that is no longer missing loses its count, and starts from zero if it turns up
    // again.
    m_pairingAttempts.removeIf([&](const auto& entry) { return !missing.contains(entry.key()); });

    auto candidates = missing;
    // Without this limit, a window that matches no item would cause observations without end.
    candidates.removeIf([this](WindowNumber window) { return m_pairingAttempts.value(window) >= maxPairingAttempts; });
    if (candidates.isEmpty())
        m_observationRequest = {};
    else if (!m_observationRequest.isRunning())
        m_observationRequest = m_tasks.start(requestObservationLater(candidates));
}

// The set is taken by value because the coroutine outlives the caller's local one.
Task<> MenuBarImageModel::requestObservationLater(QSet<WindowNumber> candidates)
{
    co_await m_clock.sleep(observationDelay);
    // Let go before the hook runs, as that may lead back to askForObservation, which tests and
    // replaces this handle.
    m_observationRequest.release();
    // A request that is turned down costs no attempt.
    if (!m_hooks.requestObservation())
        co_return;
    for (const WindowNumber window : candidates)
        ++m_pairingAttempts[window];
}

} // namespace Pellmora

#include "moc_MenuBarImageModel.cpp"
