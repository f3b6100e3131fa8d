/*
 * Builds every part of the program as members of one aggregate and ties them together. Parts take
 * their siblings by reference and call outwards through lambdas, so control runs in loops: a click
 * enters through a host and goes to the palette or the widget runtime, a reveal goes to the
 * section commands, and finished section and layout operations come back to the reactions. Members
 * are initialised from top to bottom, and many name ones further down. A constructor may therefore
 * keep such a reference, but neither it nor a hook may use the part behind it until the whole
 * aggregate stands.
 */
#include <PellmoraApp/Arrangement/Arrangement.h>
#include <PellmoraApp/Arrangement/ArrangingNotice.h>
#include <PellmoraApp/Arrangement/ItemRelocation.h>
#include <PellmoraApp/Arrangement/MenuBarStartup.h>
#include <PellmoraApp/Binding/ItemBindings.h>
#include <PellmoraApp/Configuration/AdvancedSwitches.h>
#include <PellmoraApp/Configuration/AppReset.h>
#include <PellmoraApp/Configuration/SettingsTransfer.h>
#include <PellmoraApp/Discovery/DiscoveryModel.h>
#include <PellmoraApp/Discovery/MenuBarReindexer.h>
#include <PellmoraApp/Health/SystemLoadMonitor.h>
#include <PellmoraApp/Hotkeys/HotkeyCommands.h>
#include <PellmoraApp/Hub/Admission.h>
#include <PellmoraApp/Hub/AppDependencies.h>
#include <PellmoraApp/Hub/AppModel.h>
#include <PellmoraApp/Hub/Reactions.h>
#include <PellmoraApp/Hub/WindowRequests.h>
#include <PellmoraApp/Hub/Wiring.h>
#include <PellmoraApp/Images/MenuBarImageModel.h>
#include <PellmoraApp/Layout/LayoutEditing.h>
#include <PellmoraApp/Layout/LayoutHistoryModel.h>
#include <PellmoraApp/Layout/LayoutMirror.h>
#include <PellmoraApp/Layout/LayoutModel.h>
#include <PellmoraApp/Layout/LayoutWriteBack.h>
#include <PellmoraApp/Movement/InputReleaseWaiter.h>
#include <PellmoraApp/Movement/MovementModel.h>
#include <PellmoraApp/Onboarding/FirstRun.h>
#include <PellmoraApp/Opening/ItemOpener.h>
#include <PellmoraApp/Opening/TemporaryPlacement.h>
#include <PellmoraApp/Palette/GroupBar.h>
#include <PellmoraApp/Palette/ItemGroups.h>
#include <PellmoraApp/Palette/Palette.h>
#include <PellmoraApp/Power/PowerState.h>
#include <PellmoraApp/Presets/PresetCommands.h>
#include <PellmoraApp/Presets/PresetLibrary.h>
#include <PellmoraApp/Preview/InterfacePreview.h>
#include <PellmoraApp/Reveal/CommandDrag.h>
#include <PellmoraApp/Reveal/MenuBarSurfaces.h>
#include <PellmoraApp/Reveal/MenuCover.h>
#include <PellmoraApp/Reveal/RevealModel.h>
#include <PellmoraApp/Reveal/RevealSettling.h>
#include <PellmoraApp/Reveal/ShownItemsSwapper.h>
#include <PellmoraApp/Reveal/TemporaryShows.h>
#include <PellmoraApp/Search/MenuBarSearchPanel.h>
#include <PellmoraApp/SecondaryBar/SecondaryBar.h>
#include <PellmoraApp/Sections/SectionCommands.h>
#include <PellmoraApp/Sections/SectionModel.h>
#include <PellmoraApp/Settings/SettingsNavigation.h>
#include <PellmoraApp/Shelf/ShelfBridge.h>
#include <PellmoraApp/Shell/LaunchAtLogin.h>
#include <PellmoraApp/StatusItem/CustomIcon.h>
#include <PellmoraApp/StatusItem/ItemSpacing.h>
#include <PellmoraApp/StatusItem/StatusItemActions.h>
#include <PellmoraApp/Triggers/TriggerModel.h>
#include <PellmoraApp/Triggers/TriggerShows.h>
#include <PellmoraApp/Widgets/WidgetCommands.h>
#include <PellmoraApp/Widgets/WidgetModel.h>
#include <PellmoraCore/Identity/ProductIdentifiers.h>
#include <PellmoraCore/Localization/L10n.h>
#include <PellmoraDesktop/Input/InputState.h>
#include <PellmoraPlatform/Appearance/MenuBarAppearanceOverlay.h>
#include <PellmoraPlatform/Discovery/MenuBarWindowLocator.h>
#include <PellmoraPlatform/Identity/BuildIdentity.h>
#include <PellmoraPlatform/Input/MenuBarItemClicker.h>
#include <PellmoraPlatform/Layout/NativeLayoutDriver.h>
#include <PellmoraPlatform/Movement/SingleMoveDriver.h>
#include <PellmoraPlatform/Reveal/MenuBarOwnership.h>
#include <PellmoraPlatform/Reveal/MenuBarPointerMonitor.h>
#include <PellmoraPlatform/StatusItems/PaletteStatusItems.h>
#include <PellmoraPlatform/StatusItems/WidgetStatusItems.h>
#include <PellmoraShelf/Model/ShelfModel.h>

namespace Pellmora {
namespace {

/// An inert model's hosts put nothing on the bar.
template <typename Host, typename Live, typename Inert>
std::unique_ptr<Host> makeHost(const AppDependencies& world, const WindowListing& windows, typename Host::Hooks hooks)
{
    // With the flag false, the hooks are dropped together with the other arguments, so no click or
    // hover can come back through them. An inert type takes no arguments and has to be
    // default-constructible.
    if (!world.createsBoundariesOnLaunch)
        return std::make_unique<Inert>();
    // `Host::Hooks` cannot be deduced from a call, so a caller names all three types and can then
    // pass the hooks as a plain braced list. Both kinds of host get the same services, among them
    // the one `windows` listing.
    return std::make_unique<Live>(
        StatusItemServices{world.menuBar.statusBar, windows, world.desktop.screens, world.defaults, world.clock},
        std::move(hooks));
}

} // namespace

/// Everything that the hub owns, in the order of construction. A new part is a member here and an accessor below.
struct AppParts {
    // The one value given from outside; everything below starts from it. While the members are
    // being built, the model does not yet hold this object, so a constructor may read the
    // configuration through `model` but may not call its accessors for parts.
    AppModel& model;
    // Refers to the copy that the model owns, which outlives the parts. It must stay above the
    // members that read `world`, beginning with `clock`.
    const AppDependencies& world = model.dependencies();
    Clock& clock = world.clock;

    // Drivers and hosts.

    BarWindowListing windows{world.menuBar.windows};
    // One driver serves the section model, the layout driver, the mirror and command-dragging, so
    // they all work with the same section state. Being near the top, it is destroyed after all of
    // them.
    NativeSectionDriver sectionDriver{world.menuBar.statusBar, world.defaults, world.desktop};
    MenuBarItemClicker itemClicker{world.menuBar, world.desktop, clock};
    MenuBarOwnership menuBarOwnership{world.desktop.applications, world.dockPresence, world.defaults};
    // Feeds `reveal` and has no accessor on the hub, so code outside this structure does not reach
    // it.
    MenuBarPointerMonitor pointerMonitor{world.desktop.events, clock};
    // Shared by the surfaces and the interface preview, which both receive this same object.
    MenuBarAppearanceOverlay appearanceOverlay{world.menuBar.overlay, world.desktop.screens, world.desktop.theme,
                                               clock};
    // Held by pointer because the flag decides at run time which of two types stands here. The
    // hooks name `palette` and `groupBar`, which are built much later, so the host must not call
    // them from its constructor. The hover delay is read when the host asks, so a changed
    // preference takes effect without a new host.
    std::unique_ptr<PaletteStatusHosting> paletteHost =
        makeHost<PaletteStatusHosting, PaletteStatusItems, NoPaletteStatusItems>(
            world, windows,
            {.onClick = [this](QUuid id, PaletteClick click) { palette.click(id, click); },
             .onHover = [this](QUuid id) { groupBar.toggleGroupBar(id, true); },
             .hoverDelay = [this] { return fromSeconds(model.appliedPreferences().reveal.hoverDelay); }});
    // A click goes straight to the widget runtime with the id of the node that was hit. `widgets`
    // is among the last members, so this hook too has to wait until construction is over.
    std::unique_ptr<WidgetStatusHosting> widgetHost =
        makeHost<WidgetStatusHosting, WidgetStatusItems, NoWidgetStatusItems>(
            world, windows,
            {.onClick = [this](QUuid nodeID, WidgetClick click) { widgets.runtime().click(nodeID, click); }});

    // Sub-models, and the drivers that depend on discovery.

    DiscoveryModel discovery{
        world.menuBar.accessibility,
        world.desktop,
        clock,
        world.supportFolder,
        {.ownItems = [this] { return ownItems(); },
         .onObservation = [this](const QList<DiscoveredItem>& items, bool complete,
                                 std::uint64_t revision) { reactions.observed(items, complete, revision); },
         .onInvalidate = [this] { reactions.observationInvalidated(); },
         .onReread = [this] { rereadAfterInvalidation(); },
         .canRefresh = [this] { return admission.operationsIdle(); },
         .beforeInspect = [this]() -> Task<> { co_return menuBarImages.recordItemWindowMoves(); }}};
    // Calls `discovery.service()` during construction, so `discovery` has to stay above this
    // member. A reference alone could point further down, but a call cannot. For a palette id the
    // palette's host is asked first, and the widgets' host only if that one has no frame.
    NativeLayoutDriver layoutDriver{
        discovery.service(),
        sectionDriver,
        world.menuBar,
        world.desktop,
        clock,
        {.paletteFrame =
             [this](QUuid id) { return paletteHost->frame(id).or_else([&] { return widgetHost->frame(id); }); },
         .entryFrame =
             [this](QUuid id) {
                 // Empty when the mirror has no item of our own, and every id then gets no frame.
                 const std::optional<DiscoveredItem> icon = mirror.ownItem();
                 // Answers for our own icon and for nothing else. With an icon of id A, a question
                 // about A gives its frame, which may itself be empty, and a question about B
                 // gives none.
                 return icon && icon->id == id ? icon->frame : std::nullopt;
             }}};
    // A second driver on the same discovery service, used by `movement` below. Its report is given
    // the support folder and the code hash of the running build.
    SingleMoveDriver moveCheckDriver{discovery.service(), world.menuBar, world.desktop, clock,
                                     SingleMoveReport(world.supportFolder, BuildIdentity::current().codeHash, clock)};
    // The section model does not know the hub, so its hooks bring the hub's rules to it. The
    // refusal is worked out at the time of asking and not stored, a scan is abandoned as a command
    // is about to run, and the result is handed to the reactions.
    SectionModel sections{
        sectionDriver,
        clock,
        {.unavailableReason = [this] { return Wiring::sectionCommandRefusal(model); },
         .willRun = [this] { discovery.abandonScan(); },
         .beforeRelease = [this] { return Wiring::makeWayForShowAll(&model); },
         .beforeChange = [this] { return Wiring::makeWayForSectionCommand(&model); },
         .onFinished =
             [this](std::optional<SectionVisibility> visibility) { reactions.sectionCommandFinished(visibility); }}};
    // Follows the pattern of `sections`: a reason for refusal, a step that makes way beforehand,
    // and reports to the reactions afterwards. It has one more report than that model, for the
    // moment when it becomes idle, and one for the number of moves in a planned arrangement.
    LayoutModel layout{layoutDriver,
                       clock,
                       {.unavailableReason = [this] { return Wiring::layoutOperationRefusal(model); },
                        .beforeRun = [this] { return Wiring::makeWayForLayoutOperation(&model); },
                        .onFinished =
                            [this](bool relocation, const LayoutResult& result) {
                                // Reduces the outcome to a yes or no. An outcome equal to
                                // `completed()` arrives as true and every other one as false, so
                                // the reactions cannot tell one kind of failure from another.
                                // Their return value goes back to the layout model.
                                return reactions.layoutOperationFinished(relocation,
                                                                         result.outcome == LayoutOutcome::completed());
                            },
                        .onIdle = [this] { reactions.layoutBecameIdle(); },
                        .onArrangePlanned = [this](int moves) { reactions.arrangementPlanned(moves); }}};
    // The move check has its own driver but shares `discovery`, and it asks for a reason to refuse
    // through the hook, as the section and layout models do.
    MovementModel movement{
        discovery, moveCheckDriver, clock, {.externalBlockReason = [this] { return Wiring::moveCheckRefusal(model); }}};
    // Watches for reveals and decides through its hooks, which are asked afresh each time.
    // Visibility comes from `sections`, but commands go through `sectionCommands`, and everything
    // about the bar goes to `statusActions`. The blockers are a new snapshot for every question,
    // so a menu that has closed or a button that was released is noticed at the next one.
    RevealModel reveal{
        pointerMonitor,
        world.desktop.screens,
        world.menuBar,
        clock,
        {.visibility = [this] { return sections.visibility(); },
         .unavailableReason = [this] { return admission.gestureUnavailableReason(); },
         .blockers = [this] { return rehideBlockers(); },
         .isOwnWindow = StatusItemActions::ownWindowContains,
         .ownsRevealedItem = [this](std::int32_t processID) { return statusActions.ownsRevealedItem(processID); },
         .perform =
             [this](SectionCommand command, std::optional<RevealSource> source) {
                 // The result is passed back, so `reveal` learns what came of the command it asked
                 // for.
                 return sectionCommands.performSection(command, source);
             },
         .usesBar = [this](QPointF point) { return statusActions.revealUsesBar(point); },
         .barShown = [this] { return statusActions.pellmoraBarShown(); },
         .toggleBar = [this](RevealSource source) { return statusActions.toggleRevealBar(source); },
         .onCommandDrag = [this](bool begins) { commandDrag.commandDrag(begins); },
         .movesInProgress = [this] { return layout.busy(); },
         // Nothing of ours covers the menu bar yet; the shelf's panel will.
         .excludesPoint = std::nullopt}};
    // Gets the items from the mirror, and gives the mirror back the window list that it reads, for
    // noting the boundaries. Asking for an observation goes to `discovery` and tells whether one
    // was started.
    MenuBarImageModel menuBarImages{
        world.menuBar,
        world.desktop,
        clock,
        {.observedItems =
             [this] {
                 // A list of its own, so the removal below does not touch the mirror's items.
                 QList<DiscoveredItem> items = mirror.mirrorItems();
                 // Keeps ordinary items and drops the rest. Of three items with one that is not
                 // ordinary, two remain, in their old order.
                 items.removeIf(std::not_fn(LayoutBoard::isOrdinary));
                 return items;
             },
         .onMenuBarWindowsListed = [this](const QList<MenuBarWindowInfo>& listed) { mirror.noteBoundaries(listed); },
         .requestObservation =
             [this] {
                 // A read that is already running is not this caller's, so the answer is false and
                 // no second one is asked for.
                 if (discovery.busy())
                     return false;
                 discovery.refreshIfStale(0s);
                 // Discovery was idle a moment ago, so being busy now means that the call above
                 // started a read. If it started none, the answer is false, just as for a read
                 // that was already running.
                 return discovery.busy();
             }}};
    // Compares signatures of the item windows, and leaves both the reading and the follow-up to
    // `arrangement`. It is held while the system load has paused it or the layout is avoiding the
    // shelf, and its pace follows the power state. Three of the parts it asks are declared below,
    // so it cannot start work in its constructor.
    MenuBarReindexer reindexer{
        {.signature = [this] { return MenuBarWindowLocator::itemWindowSignature(windows.menuBarWindows(false)); },
         .eligible = [this] { return arrangement.reindexEligible(); },
         .held = [this] { return systemLoad.paused() || layout.avoidingShelf(); },
         .pace = [this] { return power.pollingScale(); },
         .read = [this] { return arrangement.readMenuBarOnce(); },
         .onFinished = [this] { arrangement.reindexFinished(); }},
        clock};
    SystemLoadMonitor systemLoad{clock, world.readSystemLoad};
    // Leaves the moving to `revealSettling`, which holds a reference to this swapper in return.
    // Neither may call the other before both exist.
    ShownItemsSwapper swapper{
        clock,
        {.place = [this](QUuid id, ShownItemsSwap::Anchor anchor,
                         RelocationSide side) { return revealSettling.placeTransiently(id, anchor, side); },
         .onRestoreAbandoned =
             [this](int count) {
                 // The user is told how many items were left behind, so with a count of 2 the
                 // sentence names two. An automatic arrangement is then scheduled, so that the
                 // items are not left to the user alone.
                 model.setErrorMessage(
                     L10n::format(u"有 %@ 个项目没能移回显示区，可在布局页点“整理菜单栏”复原。"_s, count));
                 arrangement.scheduleAutomaticArrange(false);
             }}};
    // State shared by the parts that show an item for a while and those that must allow for it,
    // such as the mirror, the write-back and command-dragging. They all need this one object, as a
    // second one would not know of the first one's shows.
    TemporaryShows temporaryShows{};
    InputReleaseWaiter openWaiter{world.desktop.input, clock};
    // A file of its own beside the configuration, in the same folder. `AppModel::persist` adds to
    // this history when a saved edit changed the entries, and `editor` works with the same object.
    LayoutHistoryModel layoutHistory{world.supportFolder + u'/' + LayoutHistoryModel::fileName.toString(), clock};
    ArrangingNotice arrangingNotice{clock, world.desktop.screens, world.views};
    // The time zone is passed as the function and not as its result, so the model can ask again
    // later and is not tied to the zone that held at launch.
    TriggerModel triggers{clock,
                          world.makeTriggerSensors,
                          {.runScript =
                               [this](QString script) {
                                   // A runner from the dependencies takes precedence, and the
                                   // local one stands in when none was given. One branch runs, so
                                   // `script` is moved once.
                                   return world.runTriggerScript ? world.runTriggerScript(std::move(script))
                                                                 : TriggerModel::runLocally(std::move(script));
                               },
                           .timeZone = QTimeZone::systemTimeZone}};
    SettingsNavigation navigation{};
    // Given to the shelf, and open to the rest of the program through the hub, so that requests
    // for windows meet in one place.
    WindowRequests windowRequests{};

    // Features.

    Admission admission{model};
    // Refers to `presets`, which is built later and refers back to this member. References make
    // such a circle possible, provided that neither constructor looks into the other part.
    ItemBindings bindings{{.document = model, .discovery = discovery, .presets = presets}};
    // Receives the wrapped `windows` listing, the same one that the hosts and the re-indexer's
    // signature use, and not the raw one that several later parts take from `world`.
    LayoutMirror mirror{{.discovery = discovery,
                         .images = menuBarImages,
                         .sectionDriver = sectionDriver,
                         .swapper = swapper,
                         .temporaryShows = temporaryShows,
                         .windows = windows,
                         .screens = world.desktop.screens}};
    // The flag that chooses the hosts also tells this part whether to start up the menu bar, and
    // `arrangement` whether to act by itself. The three have to agree, or an inert model would
    // work on a bar where it has no items.
    MenuBarStartup startup{{.document = model,
                            .sections = sections,
                            .sectionCommands = sectionCommands,
                            .discovery = discovery,
                            .bindings = bindings,
                            .mirror = mirror,
                            .admission = admission,
                            .arrangement = arrangement,
                            .clock = clock,
                            .startsUpMenuBar = world.createsBoundariesOnLaunch}};
    // The meeting point of reading and moving. The re-indexer's hooks, the discovery re-read and
    // the swapper's abandoned items all end here. Many of its references point to members further
    // down, so its first work has to wait until construction is over.
    Arrangement arrangement{{.document = model,
                             .layout = layout,
                             .discovery = discovery,
                             .bindings = bindings,
                             .mirror = mirror,
                             .writeBack = writeBack,
                             .admission = admission,
                             .triggerShows = triggerShows,
                             .statusActions = statusActions,
                             .commandDrag = commandDrag,
                             .reindexer = reindexer,
                             .systemLoad = systemLoad,
                             .power = power,
                             .input = world.desktop.input,
                             .clock = clock,
                             .arrangesByItself = world.createsBoundariesOnLaunch}};
    // Shared by the palette, the groups, reveal settling and temporary placement, so that moving
    // single items goes through one part. Temporary and trigger shows are passed in because they
    // too put items in places that the saved layout does not name.
    ItemRelocation relocation{{.document = model,
                               .layout = layout,
                               .discovery = discovery,
                               .mirror = mirror,
                               .admission = admission,
                               .writeBack = writeBack,
                               .temporaryShows = temporaryShows,
                               .triggerShows = triggerShows}};
    // Connects the live bar back to the saved layout, and so needs both sides: the document to
    // change, and discovery, bindings and mirror to see what is there. It also gets the parts that
    // move items for a while, namely command-dragging and the temporary shows.
    LayoutWriteBack writeBack{{.document = model,
                               .discovery = discovery,
                               .bindings = bindings,
                               .mirror = mirror,
                               .images = menuBarImages,
                               .presets = presets,
                               .commandDrag = commandDrag,
                               .temporaryShows = temporaryShows,
                               .clock = clock}};
    LayoutEditing editor{{.document = model,
                          .discovery = discovery,
                          .bindings = bindings,
                          .mirror = mirror,
                          .presets = presets,
                          .history = layoutHistory,
                          .writeBack = writeBack,
                          .arrangement = arrangement}};
    // Dereferences `paletteHost`, which must exist by now and must not be replaced later, since
    // the palette keeps working with this host. The circle closes through the host's hooks, which
    // bring clicks back to `palette.click`.
    Palette palette{{.document = model,
                     .clock = clock,
                     .host = *paletteHost,
                     .discovery = discovery,
                     .reindexer = reindexer,
                     .menuBarImages = menuBarImages,
                     .layout = layout,
                     .mirror = mirror,
                     .bindings = bindings,
                     .relocation = relocation,
                     .admission = admission,
                     .secondaryBar = secondaryBar,
                     .groupBar = groupBar}};
    // Sits between the palette and the two bars: it takes the palette, while `secondaryBar` and
    // `groupBar` take it.
    ItemGroups groups{{.document = model,
                       .discovery = discovery,
                       .mirror = mirror,
                       .bindings = bindings,
                       .palette = palette,
                       .relocation = relocation,
                       .admission = admission,
                       .layout = layout,
                       .sections = sections}};
    // The shared entrance for section commands. Gestures, shortcuts, the status item and reveal
    // settling all receive this part, so its rules hold for each of them, while `sections` below
    // it runs the command and reports the end.
    SectionCommands sectionCommands{{.document = model,
                                     .sections = sections,
                                     .layout = layout,
                                     .reveal = reveal,
                                     .admission = admission,
                                     .screens = world.desktop.screens}};
    // Takes references for what it uses directly and hooks for the secondary bar and the search
    // panel. `secondaryBar` in turn holds a reference to this part, so the two call each other.
    StatusItemActions statusActions{
        {.document = model,
         .sections = sections,
         .sectionCommands = sectionCommands,
         .admission = admission,
         .mirror = mirror,
         .discovery = discovery,
         .screens = world.desktop.screens,
         .cursor = world.desktop.cursor,
         .input = world.desktop.input,
         .accessibility = world.menuBar.accessibility,
         .clock = clock},
        {.shownBar =
             [this] {
                 // With no content shown, `transform` passes the empty value on and `barShownAt()`
                 // is not asked. Otherwise the content and the place are joined into one value, so
                 // a caller cannot get one without the other.
                 return secondaryBar.shownContent().transform([this](SecondaryBarContent content) {
                     return StatusItemActions::ShownBar{content, secondaryBar.barShownAt()};
                 });
             },
         .presentSecondaryBar =
             [this](const SecondaryBarRequest& request) { return secondaryBar.presentSecondaryBar(request); },
         .dismissSecondaryBar = [this] { secondaryBar.dismissSecondaryBar(); },
         .toggleSearchPanel = [this](const QList<MenuBarSearchCandidate>& candidates) { search.toggle(candidates); },
         .closeSearchPanel = [this] { search.close(); }}};
    // Opens items through `itemOpener` and shares the group bar with the palette. Several of the
    // parts it refers to are still to be built, so nothing may be shown until construction has
    // finished.
    SecondaryBar secondaryBar{{.document = model,
                               .mirror = mirror,
                               .images = menuBarImages,
                               .groups = groups,
                               .reveal = reveal,
                               .palette = palette,
                               .groupBar = groupBar,
                               .itemOpener = itemOpener,
                               .statusActions = statusActions,
                               .power = power,
                               .views = world.views,
                               .events = world.desktop.events,
                               .applications = world.desktop.applications,
                               .screens = world.desktop.screens,
                               .cursor = world.desktop.cursor,
                               .windows = world.menuBar.windows,
                               .clock = clock}};
    // Refers to `palette`, `groups` and `secondaryBar`, and the first and last of these refer back
    // to it. The palette host's hover hook also ends here, without passing through the palette.
    GroupBar groupBar{{.document = model,
                       .clock = clock,
                       .palette = palette,
                       .groups = groups,
                       .secondaryBar = secondaryBar,
                       .screens = world.desktop.screens,
                       .cursor = world.desktop.cursor}};
    // Gets services and one hook but neither the document nor the mirror, so it knows nothing of
    // the layout. The candidates are handed in when it is toggled, and a choice leaves it as an id
    // for `itemOpener`.
    MenuBarSearchPanel search{world.views,
                              world.desktop.screens,
                              world.desktop.events,
                              world.keyboardHold,
                              {.onSelect = [this](const QUuid& id) { itemOpener.openItem(id); }}};
    // `AppModel::persist` saves from within this part's `changeAround`, and a reload refreshes it.
    // The configuration therefore cannot be persisted before this member exists.
    HotkeyCommands hotkeys{{.document = model,
                            .sections = sections,
                            .sectionCommands = sectionCommands,
                            .reveal = reveal,
                            .menuCover = menuCover,
                            .statusActions = statusActions,
                            .search = search,
                            .arrangement = arrangement,
                            .discovery = discovery,
                            .input = world.desktop.input,
                            .service = world.hotkeyService,
                            .clock = clock}};
    // Told by `reveal` when a drag begins or ends. It holds the write-back, and the write-back
    // holds it, so that each can take the other's state into account.
    CommandDrag commandDrag{{.document = model,
                             .sections = sections,
                             .sectionCommands = sectionCommands,
                             .sectionDriver = sectionDriver,
                             .admission = admission,
                             .temporaryShows = temporaryShows,
                             .mirror = mirror,
                             .writeBack = writeBack,
                             .discovery = discovery,
                             .input = world.desktop.input,
                             .clock = clock}};
    // Does the transient placing for the swapper, and refers to `menuCover`, which refers back to
    // it as `settling`. Like the other circles here, this works because both sides merely store
    // the reference at first.
    RevealSettling revealSettling{{.document = model,
                                   .sections = sections,
                                   .sectionCommands = sectionCommands,
                                   .layout = layout,
                                   .mirror = mirror,
                                   .images = menuBarImages,
                                   .discovery = discovery,
                                   .admission = admission,
                                   .relocation = relocation,
                                   .swapper = swapper,
                                   .temporaryShows = temporaryShows,
                                   .commandDrag = commandDrag,
                                   .menuCover = menuCover,
                                   .triggerShows = triggerShows,
                                   .screens = world.desktop.screens,
                                   .clock = clock}};
    MenuCover menuCover{{.document = model,
                         .settling = revealSettling,
                         .images = menuBarImages,
                         .mirror = mirror,
                         .ownership = menuBarOwnership,
                         .accessibility = world.menuBar.accessibility,
                         .screens = world.desktop.screens,
                         .applications = world.desktop.applications,
                         .clock = clock}};
    // Brings together what is shown around the menu bar, and answers the question in
    // `rehideBlockers` whether a menu may be open.
    MenuBarSurfaces surfaces{{.document = model,
                              .reveal = reveal,
                              .sections = sections,
                              .sectionCommands = sectionCommands,
                              .statusActions = statusActions,
                              .menuCover = menuCover,
                              .commandDrag = commandDrag,
                              .appearanceOverlay = appearanceOverlay,
                              .arrangingNotice = arrangingNotice,
                              .itemOpener = itemOpener,
                              .temporaryPlacement = temporaryPlacement,
                              .triggerShows = triggerShows,
                              .temporaryShows = temporaryShows,
                              .inactiveHiding = world.inactiveHiding,
                              .screens = world.desktop.screens,
                              .applications = world.desktop.applications,
                              .windows = world.menuBar.windows,
                              .clock = clock}};
    // The common way to open an item: the secondary bar, the search panel, trigger shows, the
    // surfaces and the shelf all hold it or call it. It has the temporary placement and the
    // clicker at hand for items that have to be brought out first.
    ItemOpener itemOpener{{.document = model,
                           .mirror = mirror,
                           .layout = layout,
                           .images = menuBarImages,
                           .admission = admission,
                           .temporaryShows = temporaryShows,
                           .temporaryPlacement = temporaryPlacement,
                           .openWaiter = openWaiter,
                           .itemClicker = itemClicker,
                           .accessibility = world.menuBar.accessibility,
                           .windows = world.menuBar.windows,
                           .screens = world.desktop.screens,
                           .applications = world.desktop.applications,
                           .clock = clock}};
    // Shares the clock and the temporary shows with `itemOpener`, which holds a reference to it.
    // It moves items through `relocation`, the same part that the palette uses.
    TemporaryPlacement temporaryPlacement{{.document = model,
                                           .discovery = discovery,
                                           .layout = layout,
                                           .mirror = mirror,
                                           .relocation = relocation,
                                           .admission = admission,
                                           .temporaryShows = temporaryShows,
                                           .power = power,
                                           .screens = world.desktop.screens,
                                           .cursor = world.desktop.cursor,
                                           .accessibility = world.menuBar.accessibility,
                                           .windows = world.menuBar.windows,
                                           .clock = clock}};
    // Works on several parts at once, and uses the hook to make the hub emit `changed()` for
    // things that are not edits to the configuration and would otherwise go unnoticed by the hub's
    // observers.
    PresetCommands presets{{.document = model,
                            .admission = admission,
                            .arrangement = arrangement,
                            .bindings = bindings,
                            .layout = layout,
                            .triggers = triggers},
                           {.announceChange = [this] { model.announceChange(); }}};
    PresetLibrary presetLibrary{{.document = model,
                                 .presets = presets,
                                 .bindings = bindings,
                                 .mirror = mirror,
                                 .groups = groups,
                                 .discovery = discovery}};
    // Joins the triggers to the temporary shows. `arrangement` and `relocation` refer to this
    // member from above, so they can allow for items that a trigger is showing.
    TriggerShows triggerShows{{.document = model,
                               .clock = clock,
                               .triggers = triggers,
                               .temporaryShows = temporaryShows,
                               .temporaryPlacement = temporaryPlacement,
                               .layout = layout,
                               .mirror = mirror,
                               .discovery = discovery,
                               .bindings = bindings,
                               .arrangement = arrangement,
                               .admission = admission,
                               .itemOpener = itemOpener,
                               .power = power}};
    // Passes the same launch flag on under its own name. The other references are the parts whose
    // behaviour the switches govern, so a switch can act on them without going through the hub.
    AdvancedSwitches advanced{{.document = model,
                               .layoutDriver = layoutDriver,
                               .systemLoad = systemLoad,
                               .power = power,
                               .reindexer = reindexer,
                               .menuCover = menuCover,
                               .commandDrag = commandDrag,
                               .createsBoundariesOnLaunch = world.createsBoundariesOnLaunch}};
    CustomIcon customIcon{model, world.supportFolder};
    ItemSpacing spacing{model, world.defaults};
    // Announces its changes through the hub, as `presets` does, so that observers of the hub hear
    // of them.
    LaunchAtLogin launchAtLogin{model, world.loginItem, {.announceChange = [this] { model.announceChange(); }}};
    // Declared late, though the re-indexer, `arrangement` and others refer to it. Hooks such as
    // `pace` are harmless before this line only because they are not called until everything is
    // built.
    PowerState power{model, triggers, world.powerSource};
    SettingsTransfer settingsTransfer{{.document = model, .customIcon = customIcon}};
    // Holds the login item itself as well as the part that presents it, and the support folder
    // together with the defaults, since what a reset has to undo is spread over all of these.
    AppReset reset{{.document = model,
                    .layout = layout,
                    .sectionCommands = sectionCommands,
                    .spacing = spacing,
                    .loginItem = world.loginItem,
                    .launchAtLogin = launchAtLogin,
                    .widgets = widgets,
                    .supportFolder = world.supportFolder,
                    .defaults = world.defaults}};
    FirstRun firstRun{{.document = model, .bindings = bindings, .discovery = discovery, .mirror = mirror}};
    // The flag and the scenario live in the model, so they are set through hooks, while the parts
    // that have to change over are given as references. `assignPreview` sets the flag alone; the
    // full switch is `setPreview` on this member.
    InterfacePreview preview{{.document = model,
                              .appearanceOverlay = appearanceOverlay,
                              .editor = editor,
                              .layout = layout,
                              .menuBarImages = menuBarImages,
                              .movement = movement,
                              .presets = presets,
                              .sections = sections,
                              .surfaces = surfaces,
                              .swapper = swapper,
                              .triggerShows = triggerShows,
                              .widgets = widgets},
                             {.assignPreview = [this](bool isPreview) { model.assignPreview(isPreview); },
                              .assignScenario = [this](PreviewScenario scenario) { model.setScenario(scenario); }}};
    // Dereferences `widgetHost`, which was built near the top, and receives clicks from it through
    // `runtime()`. The actions, inputs and keys come from the dependencies and not from siblings.
    WidgetCommands widgets{{.document = model,
                            .clock = clock,
                            .discovery = discovery,
                            .mirror = mirror,
                            .windows = world.menuBar.windows,
                            .screens = world.desktop.screens,
                            .host = *widgetHost,
                            .actions = world.widgetActions,
                            .inputs = world.widgetInputs,
                            .sealKeys = world.widgetSealKeys},
                           {.postShelfNotice = [this](const ShelfNotice& notice) {
                               // Asked again for every notice, because the shelf may be absent at
                               // one moment and running at the next. Keeping the pointer could
                               // leave it dangling.
                               ShelfModel* running = shelf.shelf();
                               // A running shelf shows the notice; without one, the widget model's
                               // own fallback takes it. Either way the caller gets a result.
                               return running ? running->notices().post(notice) : WidgetModel::withoutShelf(notice);
                           }}};
    // Holds the factory `makeShelf` and not a shelf, so one can be made later and `shelf()` may
    // give null until then. The widgets' notices depend on that answer.
    ShelfBridge shelf{{.document = model,
                       .triggers = triggers,
                       .itemOpener = itemOpener,
                       .windowRequests = windowRequests,
                       .secondaryBar = secondaryBar,
                       .mirror = mirror,
                       .images = menuBarImages,
                       .bindings = bindings,
                       .power = power,
                       .accessibility = world.menuBar.accessibility,
                       .screens = world.desktop.screens,
                       .cursor = world.desktop.cursor,
                       .theme = world.desktop.theme,
                       .windows = world.menuBar.windows,
                       .clock = clock,
                       .makeShelf = world.makeShelf}};
    // Built last and destroyed first. The hooks of `discovery`, `sections` and `layout` end here,
    // so those parts must not report anything while they are being built or taken down.
    Reactions reactions{model};

    // Collects the four conditions at one moment, so that `reveal` judges them together. Nothing
    // is kept between calls. Any pressed mouse button counts, as the set of buttons is reduced to
    // true or false.
    RehideBlockers rehideBlockers()
    {
        return {
            .paused = admission.actualPaused(),
            .busy = admission.operationRunning(),
            .menuOpen = surfaces.menuMayBeOpenForRehide(),
            .buttonHeld = bool(world.desktop.input.pressedButtons()),
        };
    }

    /// Discovery sees only other programs' items, so our hosts answer for ours.
    DiscoveryModel::Items ownItems()
    {
        // A new item of ours shifts the others. Noted any later, that would make its frame count as stale.
        menuBarImages.recordItemWindowMoves();
        const QString& owner = ProductIdentifiers::application;
        // The palette's items come first and the widgets' after them, all marked with the
        // application's own identifier. Inert hosts are asked in the same way, so no special case
        // is needed here.
        return paletteHost->observations(owner) + widgetHost->observations(owner);
    }

    /// A program's launch discards the observation, and the re-indexer with it never sees that program's items
    /// arrive. The read that follows stands in for it, unless the user has switched indexing off.
    void rereadAfterInvalidation()
    {
        // A pending launch arrangement gets its follow-up even with indexing off. Indexing on and
        // nothing pending: it runs. Indexing off and an arrangement pending: it runs. Indexing off
        // and nothing pending: the read has no follow-up here.
        if (model.appliedPreferences().advanced.indexing || arrangement.launchArrangePending())
            arrangement.reindexFinished();
    }
};

void AppModel::DeleteParts::operator()(AppParts* parts) const
{
    // The type is complete at this point, so the destructors of all members run, in the reverse
    // order of their declaration.
    delete parts;
}

void AppModel::createParts()
{
    // Gives a value for `model` alone; the other members come from their initialisers, in the
    // order of declaration. `m_parts` is set once all of them are built, and until then the
    // accessors below have nothing to lead to.
    m_parts.reset(new AppParts{*this});
}

// clang-format off
DiscoveryModel& AppModel::discovery() const { return m_parts->discovery; }
// The accessors do not check for a missing object. They hold from the end of `createParts` on,
// which the constructor reaches before it connects the parts.
SectionModel& AppModel::sections() const { return m_parts->sections; }
LayoutModel& AppModel::layout() const { return m_parts->layout; }
MovementModel& AppModel::movement() const { return m_parts->movement; }
RevealModel& AppModel::reveal() const { return m_parts->reveal; }
MenuBarImageModel& AppModel::menuBarImages() const { return m_parts->menuBarImages; }
MenuBarReindexer& AppModel::reindexer() const { return m_parts->reindexer; }
SystemLoadMonitor& AppModel::systemLoad() const { return m_parts->systemLoad; }
ShownItemsSwapper& AppModel::swapper() const { return m_parts->swapper; }
TemporaryShows& AppModel::temporaryShows() const { return m_parts->temporaryShows; }
InputReleaseWaiter& AppModel::openWaiter() const { return m_parts->openWaiter; }
LayoutHistoryModel& AppModel::layoutHistory() const { return m_parts->layoutHistory; }
ArrangingNotice& AppModel::arrangingNotice() const { return m_parts->arrangingNotice; }
MenuBarAppearanceOverlay& AppModel::appearanceOverlay() const { return m_parts->appearanceOverlay; }
SettingsNavigation& AppModel::navigation() const { return m_parts->navigation; }
NativeSectionDriver& AppModel::sectionDriver() const { return m_parts->sectionDriver; }
NativeLayoutDriver& AppModel::layoutDriver() const { return m_parts->layoutDriver; }
MenuBarItemClicker& AppModel::itemClicker() const { return m_parts->itemClicker; }
MenuBarOwnership& AppModel::menuBarOwnership() const { return m_parts->menuBarOwnership; }
// Gives the host behind the pointer, live or inert. A caller sees the common interface and need
// not ask which one it has; the same goes for the widgets' host.
PaletteStatusHosting& AppModel::paletteHost() const { return *m_parts->paletteHost; }
WidgetStatusHosting& AppModel::widgetHost() const { return *m_parts->widgetHost; }
Admission& AppModel::admission() const { return m_parts->admission; }
ItemBindings& AppModel::bindings() const { return m_parts->bindings; }
LayoutMirror& AppModel::mirror() const { return m_parts->mirror; }
MenuBarStartup& AppModel::startup() const { return m_parts->startup; }
Arrangement& AppModel::arrangement() const { return m_parts->arrangement; }
ItemRelocation& AppModel::relocation() const { return m_parts->relocation; }
LayoutWriteBack& AppModel::writeBack() const { return m_parts->writeBack; }
LayoutEditing& AppModel::editor() const { return m_parts->editor; }
Palette& AppModel::palette() const { return m_parts->palette; }
ItemGroups& AppModel::groups() const { return m_parts->groups; }
SectionCommands& AppModel::sectionCommands() const { return m_parts->sectionCommands; }
StatusItemActions& AppModel::statusActions() const { return m_parts->statusActions; }
SecondaryBar& AppModel::secondaryBar() const { return m_parts->secondaryBar; }
GroupBar& AppModel::groupBar() const { return m_parts->groupBar; }
MenuBarSearchPanel& AppModel::search() const { return m_parts->search; }
HotkeyCommands& AppModel::hotkeys() const { return m_parts->hotkeys; }
CommandDrag& AppModel::commandDrag() const { return m_parts->commandDrag; }
RevealSettling& AppModel::revealSettling() const { return m_parts->revealSettling; }
MenuCover& AppModel::menuCover() const { return m_parts->menuCover; }
MenuBarSurfaces& AppModel::surfaces() const { return m_parts->surfaces; }
ItemOpener& AppModel::itemOpener() const { return m_parts->itemOpener; }
TemporaryPlacement& AppModel::temporaryPlacement() const { return m_parts->temporaryPlacement; }
PresetCommands& AppModel::presets() const { return m_parts->presets; }
PresetLibrary& AppModel::presetLibrary() const { return m_parts->presetLibrary; }
TriggerModel& AppModel::triggers() const { return m_parts->triggers; }
TriggerShows& AppModel::triggerShows() const { return m_parts->triggerShows; }
AdvancedSwitches& AppModel::advanced() const { return m_parts->advanced; }
CustomIcon& AppModel::customIcon() const { return m_parts->customIcon; }
ItemSpacing& AppModel::spacing() const { return m_parts->spacing; }
LaunchAtLogin& AppModel::launchAtLogin() const { return m_parts->launchAtLogin; }
PowerState& AppModel::power() const { return m_parts->power; }
SettingsTransfer& AppModel::settingsTransfer() const { return m_parts->settingsTransfer; }
AppReset& AppModel::reset() const { return m_parts->reset; }
FirstRun& AppModel::firstRun() const { return m_parts->firstRun; }
InterfacePreview& AppModel::preview() const { return m_parts->preview; }
WidgetCommands& AppModel::widgets() const { return m_parts->widgets; }
ShelfBridge& AppModel::shelf() const { return m_parts->shelf; }
WindowRequests& AppModel::windowRequests() const { return m_parts->windowRequests; }
// clang-format on

} // namespace Pellmora
