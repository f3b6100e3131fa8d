#include <PellmoraApp/Hub/Wiring.h>

#include <PellmoraApp/Arrangement/Arrangement.h>
#include <PellmoraApp/Arrangement/ItemRelocation.h>
#include <PellmoraApp/Discovery/DiscoveryModel.h>
#include <PellmoraApp/Discovery/MenuBarReindexer.h>
#include <PellmoraApp/Health/SystemLoadMonitor.h>
#include <PellmoraApp/Hotkeys/HotkeyCommands.h>
#include <PellmoraApp/Hub/Admission.h>
#include <PellmoraApp/Hub/AppModel.h>
#include <PellmoraApp/Images/MenuBarImageModel.h>
#include <PellmoraApp/Layout/LayoutBoard.h>
#include <PellmoraApp/Layout/LayoutMirror.h>
#include <PellmoraApp/Layout/LayoutModel.h>
#include <PellmoraApp/Movement/MovementModel.h>
#include <PellmoraApp/Opening/ItemOpener.h>
#include <PellmoraApp/Palette/Palette.h>
#include <PellmoraApp/Power/PowerState.h>
#include <PellmoraApp/Presets/PresetCommands.h>
#include <PellmoraApp/Reveal/CommandDrag.h>
#include <PellmoraApp/Reveal/MenuBarSurfaces.h>
#include <PellmoraApp/Reveal/RevealModel.h>
#include <PellmoraApp/Sections/SectionCommands.h>
#include <PellmoraApp/Sections/SectionModel.h>
#include <PellmoraApp/StatusItem/CustomIcon.h>
#include <PellmoraApp/StatusItem/ItemSpacing.h>
#include <PellmoraApp/StatusItem/StatusItemActions.h>
#include <PellmoraApp/Triggers/TriggerModel.h>
#include <PellmoraApp/Triggers/TriggerShows.h>
#include <PellmoraCore/Identity/ProductIdentifiers.h>
#include <PellmoraCore/Localization/L10n.h>
#include <PellmoraPlatform/Appearance/MenuBarAppearanceOverlay.h>
#include <PellmoraPlatform/Layout/NativeLayoutDriver.h>
#include <PellmoraPlatform/StatusItems/PaletteStatusHosting.h>
#include <PellmoraPlatform/StatusItems/WidgetStatusHosting.h>

// The hub owns every part that holds one of these hooks, so the hooks may refer to it freely.
namespace Pellmora {
namespace {

using Refusal = std::optional<QString>;

// One operation at a time, and no read of the menu bar beside a change of it.

bool moveCheckIsUnsettled(const AppModel& model)
{
    return model.movement().busy() || model.movement().hasPendingRecovery();
}

Refusal moveCheckRefusal(const AppModel& model)
{
    if (model.layout().busy() || model.layout().inputReleasePending())
        return L10n::translate(u"请先完成菜单栏整理与输入释放。"_s);
    const SectionModel& sections = model.sections();
    if (sections.busy() || (sections.active() && sections.visibility() != SectionVisibility::allShown))
        return L10n::translate(u"请先显示全部并等待三分区操作完成。"_s);
    return std::nullopt;
}

Refusal layoutOperationRefusal(const AppModel& model)
{
    if (model.reindexer().reading())
        return L10n::translate(u"正在读取菜单栏项目，读完后再试。"_s);
    if (model.sections().busy())
        return L10n::translate(u"请等待三分区操作完成。"_s);
    if (moveCheckIsUnsettled(model))
        return L10n::translate(u"请先完成夹具移动与恢复。"_s);
    // A read of a bar that has been read before gives way to the move, and starts again once it is over.
    if (model.discovery().busy() && !model.discovery().observationComplete())
        return L10n::translate(u"请等待菜单栏读取结束。"_s);
    return std::nullopt;
}

Task<Refusal> makeWayForLayoutOperation(AppModel* model)
{
    model->discovery().abandonScan();
    if (model->sections().busy())
        co_return L10n::translate(u"三分区显示操作已启动，本次整理未开始。"_s);
    co_await model->sections().cancelAndWait();
    co_await model->movement().cancelAndWait();
    if (model->movement().hasPendingRecovery())
        co_return L10n::translate(u"夹具原位置尚未恢复，本次整理未开始。"_s);
    co_return std::nullopt;
}

void admitOneOperationAtATime(AppModel& model)
{
    model.discovery().canRefresh = [&] { return model.admission().operationsIdle(); };
    model.movement().externalBlockReason = [&] { return moveCheckRefusal(model); };

    model.layout().unavailableReason = [&] { return layoutOperationRefusal(model); };
    model.layout().beforeRun = [&] { return makeWayForLayoutOperation(&model); };
}

// Questions and answers.

template <typename... Models>
void forwardChanges(AppModel& model, const Models&... sources)
{
    (QObject::connect(&sources, &Models::changed, &model, &AppModel::changed), ...);
}

/// Discovery sees only other programs' items, so our hosts answer for ours.
void connectOwnItems(AppModel& model)
{
    model.discovery().ownItems = [&] {
        // A new item of ours shifts the others. Noted any later, that would make its frame count as stale.
        model.menuBarImages().recordItemWindowMoves();
        const QString& owner = ProductIdentifiers::application;
        return model.paletteHost().observations(owner) + model.widgetHost().observations(owner);
    };
    model.layoutDriver().paletteFrame = [&](QUuid id) {
        return model.paletteHost().frame(id).or_else([&] { return model.widgetHost().frame(id); });
    };
    model.layoutDriver().entryFrame = [&](QUuid id) {
        const std::optional<DiscoveredItem> icon = model.mirror().ownItem();
        return icon && icon->id == id ? icon->frame : std::nullopt;
    };
}

void connectPalette(AppModel& model)
{
    QObject::connect(&model, &AppModel::preferencesApplied, &model, [&] { model.palette().showSaved(); });
    QObject::connect(&model, &AppModel::draftDiscarded, &model, [&] { model.palette().discardChanges(); });
}

void connectImages(AppModel& model)
{
    MenuBarImageModel& images = model.menuBarImages();
    images.observedItems = [&] {
        QList<DiscoveredItem> items = model.mirror().mirrorItems();
        items.removeIf(std::not_fn(LayoutBoard::isOrdinary));
        return items;
    };
    images.requestObservation = [&discovery = model.discovery()] {
        if (discovery.busy())
            return false;
        discovery.refreshIfStale(0s);
        return discovery.busy();
    };
    images.onMenuBarWindowsListed = [&](const QList<MenuBarWindowInfo>& windows) {
        model.mirror().noteBoundaries(windows);
    };
    QObject::connect(&model.appearanceOverlay(), &MenuBarAppearanceOverlay::redrawn, &images,
                     &MenuBarImageModel::discardPictures);
}

void connectReindexer(AppModel& model)
{
    MenuBarReindexer& reindexer = model.reindexer();
    reindexer.eligible = [&] { return model.arrangement().reindexEligible(); };
    reindexer.held = [&] { return model.systemLoad().paused() || model.layout().avoidingShelf(); };
    reindexer.pace = [&] { return model.power().pollingScale(); };
    reindexer.read = [&] { return model.arrangement().readMenuBarOnce(); };
    reindexer.onFinished = [&] { model.arrangement().reindexFinished(); };

    // A program's launch discards the observation, and the re-indexer with it never sees that program's items arrive.
    // The read that follows stands in for it, unless the user has switched indexing off.
    model.discovery().onReread = [&] {
        if (model.appliedPreferences().advanced.indexing || model.arrangement().launchArrangePending())
            model.arrangement().reindexFinished();
    };
}

void connectTriggers(AppModel& model)
{
    const TriggerModel* triggers = &model.triggers();
    QObject::connect(triggers, &TriggerModel::batteryNeedChanged, &model, [&] { model.power().updatePowerSource(); });
    QObject::connect(triggers, &TriggerModel::wantedChanged, &model,
                     [&] { model.triggerShows().wantedItemsChanged(); });
    QObject::connect(triggers, &TriggerModel::presetsChanged, &model,
                     [&] { model.presets().scheduleTriggerPresets(); });
}

} // namespace

Refusal Wiring::sectionCommandRefusal(const AppModel& model)
{
    if (moveCheckIsUnsettled(model))
        return L10n::translate(u"请先完成夹具移动与原位置恢复。"_s);
    return std::nullopt;
}

Task<> Wiring::makeWayForShowAll(const AppModel* model)
{
    co_await model->layout().cancelAndWait();
    co_await model->movement().cancelAndWait();
}

Task<> Wiring::makeWayForSectionCommand(const AppModel* model)
{
    // A temporary move is short, and cancelling it would strand its item.
    if (model->relocation().transientRelocation())
        co_await model->layout().finished();
    else
        co_await model->layout().cancelAndWait();
}

void Wiring::connectParts(AppModel& model)
{
    admitOneOperationAtATime(model);
    forwardChanges(model, model.layout(), model.sections(), model.movement(), model.reindexer(), model.systemLoad(),
                   model.triggers(), model.reveal(), model.surfaces(), model.power(), model.spacing(),
                   model.customIcon(), model.statusActions(), model.hotkeys());
    connectOwnItems(model);
    connectPalette(model);
    connectImages(model);
    connectReindexer(model);
    connectTriggers(model);
}

} // namespace Pellmora
