#include <PellmoraApp/Hub/Wiring.h>

#include <PellmoraApp/Arrangement/Arrangement.h>
#include <PellmoraApp/Arrangement/ItemRelocation.h>
#include <PellmoraApp/Binding/ItemBindings.h>
#include <PellmoraApp/Discovery/DiscoveryModel.h>
#include <PellmoraApp/Discovery/MenuBarReindexer.h>
#include <PellmoraApp/Health/SystemLoadMonitor.h>
#include <PellmoraApp/Hotkeys/HotkeyCommands.h>
#include <PellmoraApp/Hub/Admission.h>
#include <PellmoraApp/Hub/AppModel.h>
#include <PellmoraApp/Images/MenuBarImageModel.h>
#include <PellmoraApp/Layout/LayoutBoard.h>
#include <PellmoraApp/Layout/LayoutEditing.h>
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

#include <memory>
#include <utility>

// The hub owns every part that holds one of these hooks, so the hooks may refer to it freely.
namespace Pellmora {
namespace {

using Refusal = std::optional<QString>;

// One operation at a time, and no read of the menu bar beside a change of it.

bool moveCheckIsUnsettled(const AppModel& model)
{
    return model.movement().busy() || model.movement().hasPendingRecovery();
}

// Questions and answers.

/// Whether the configuration may be edited concerns every page, so the document tells of it when an operation on the
/// menu bar starts or ends. Every other change is told by the part that changed, to those that follow it.
template <typename... Models>
void announceEditingLock(AppModel& model, const Models&... sources)
{
    auto wasBlocked = std::make_shared<bool>(model.editingBlocked());
    const auto check = [&model, wasBlocked] {
        const bool blocked = model.editingBlocked();
        if (std::exchange(*wasBlocked, blocked) != blocked)
            model.announceChange();
    };
    (QObject::connect(&sources, &Models::changed, &model, check), ...);
}

void connectPalette(AppModel& model)
{
    QObject::connect(&model, &AppModel::preferencesApplied, &model, [&] { model.palette().showSaved(); });
    QObject::connect(&model, &AppModel::draftDiscarded, &model, [&] { model.palette().discardChanges(); });
}

void connectImages(AppModel& model)
{
    MenuBarImageModel& images = model.menuBarImages();
    QObject::connect(&model.appearanceOverlay(), &MenuBarAppearanceOverlay::redrawn, &images,
                     &MenuBarImageModel::discardPictures);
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

Refusal Wiring::moveCheckRefusal(const AppModel& model)
{
    if (model.layout().busy() || model.layout().inputReleasePending())
        return L10n::translate(u"请先完成菜单栏整理与输入释放。"_s);
    const SectionModel& sections = model.sections();
    if (sections.busy() || (sections.active() && sections.visibility() != SectionVisibility::allShown))
        return L10n::translate(u"请先显示全部并等待三分区操作完成。"_s);
    return std::nullopt;
}

Refusal Wiring::layoutOperationRefusal(const AppModel& model)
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

Task<Refusal> Wiring::makeWayForLayoutOperation(AppModel* model)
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
    announceEditingLock(model, model.layout(), model.sections(), model.movement());
    connectPalette(model);
    connectImages(model);
    connectTriggers(model);
}

} // namespace Pellmora
