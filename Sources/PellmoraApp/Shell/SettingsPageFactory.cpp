/*
 * Builds the settings window and, on demand, the presenter of each of its pages. A table pairs
 * every page with a function that picks the needed parts from the context, and makeSettingsPage()
 * looks the page up there. The window gets that lookup as a hook, so it can ask for pages without
 * knowing their presenters. The application model behind the context is shared by the pages and
 * must outlive the window, since hooks hold references to it.
 */
#include <PellmoraApp/Shell/SettingsPageFactory.h>

#include <PellmoraApp/About/AboutPresenter.h>
#include <PellmoraApp/Hotkeys/Recorder/ShortcutRecording.h>
#include <PellmoraApp/Hub/AppModel.h>
#include <PellmoraApp/Layout/Page/LayoutPagePresenter.h>
#include <PellmoraApp/Presets/Page/PresetsPresenter.h>
#include <PellmoraApp/Preview/InterfacePreview.h>
#include <PellmoraApp/Settings/Advanced/AdvancedPresenter.h>
#include <PellmoraApp/Settings/Appearance/AppearancePresenter.h>
#include <PellmoraApp/Settings/General/GeneralPresenter.h>
#include <PellmoraApp/Settings/Hotkeys/HotkeysPresenter.h>
#include <PellmoraApp/Settings/Permissions/PermissionsPresenter.h>
#include <PellmoraApp/Settings/Window/OperationBarPresenter.h>
#include <PellmoraApp/Settings/Window/SettingsWindowController.h>
#include <PellmoraApp/Shell/LayoutPresenters.h>
#include <PellmoraApp/Triggers/Page/TriggersPresenter.h>
#include <PellmoraApp/Widgets/Page/WidgetsPresenter.h>
#include <PellmoraDesktop/Session/DesktopFacilities.h>

namespace Pellmora {

namespace {

using Maker = std::unique_ptr<PagePresenter> (*)(const SettingsContext&);

// The screens part is an aggregate of its own, which joins the desktop's screens with the model's
// spacing and surfaces.
std::unique_ptr<PagePresenter> general(const SettingsContext& context)
{
    AppModel& model = context.model;
    return std::make_unique<GeneralPresenter>(
        model,
        GeneralPresenter::Parts{
            .launchAtLogin = model.launchAtLogin(),
            .advanced = model.advanced(),
            .admission = model.admission(),
            .editor = model.editor(),
            .reveal = model.reveal(),
            .statusActions = model.statusActions(),
            .customIcon = model.customIcon(),
            .screens = {.screens = model.desktop().screens, .spacing = model.spacing(), .surfaces = model.surfaces()}});
}

// The pointer to the layout presenter converts to one to the base class, which needs the complete
// derived type; hence the include of its header above.
std::unique_ptr<PagePresenter> layout(const SettingsContext& context)
{
    return LayoutPresenters::page(context.model);
}

// Takes no Parts: besides the model it needs only the desktop's theme.
std::unique_ptr<PagePresenter> appearance(const SettingsContext& context)
{
    return std::make_unique<AppearancePresenter>(context.model, context.model.desktop().theme);
}

// The recording is made first and then moved into the presenter, so each page gets a recording of
// its own that ends with it.
std::unique_ptr<PagePresenter> hotkeys(const SettingsContext& context)
{
    AppModel& model = context.model;
    // The recording gets the hotkeys as well as the presenter, both from the same model, so they
    // must go on naming the same source.
    auto recording =
        std::make_unique<ShortcutRecording>(model, ShortcutRecording::Parts{.hotkeys = model.hotkeys(),
                                                                            .navigation = model.navigation(),
                                                                            .layout = model.layout(),
                                                                            .sections = model.sections(),
                                                                            .movement = model.movement()});
    return std::make_unique<HotkeysPresenter>(model, model.hotkeys(), std::move(recording));
}

// The nested editor aggregate repeats the preset library, because the page and its editor each
// take their own set of parts.
std::unique_ptr<PagePresenter> presets(const SettingsContext& context)
{
    AppModel& model = context.model;
    return std::make_unique<PresetsPresenter>(
        model, PresetsPresenter::Parts{.presets = model.presets(),
                                       .presetLibrary = model.presetLibrary(),
                                       .layout = model.layout(),
                                       .navigation = model.navigation(),
                                       .editor = {.document = model,
                                                  .presetLibrary = model.presetLibrary(),
                                                  .menuBarImages = model.menuBarImages(),
                                                  .installedApplications = model.desktop().installedApplications}});
}

// Nearly all parts go to the nested editor; the page itself takes only the model and the
// navigation.
std::unique_ptr<PagePresenter> triggers(const SettingsContext& context)
{
    AppModel& model = context.model;
    // A short name for the facilities, from which the editor gets the installed applications, the
    // running ones and the launcher.
    const DesktopFacilities& desktop = model.desktop();
    return std::make_unique<TriggersPresenter>(
        model, TriggersPresenter::Parts{.navigation = model.navigation(),
                                        .editor = {.triggers = model.triggers(),
                                                   .presetLibrary = model.presetLibrary(),
                                                   .presets = model.presets(),
                                                   .mirror = model.mirror(),
                                                   .discovery = model.discovery(),
                                                   .bindings = model.bindings(),
                                                   .menuBarImages = model.menuBarImages(),
                                                   .installed = desktop.installedApplications,
                                                   .applications = desktop.applications,
                                                   .launcher = desktop.launcher}});
}

// A page that needs more of the model later gets it through Parts, as the others do.
std::unique_ptr<PagePresenter> widgets(const SettingsContext& context)
{
    AppModel& model = context.model;
    return std::make_unique<WidgetsPresenter>(
        model, WidgetsPresenter::Parts{.widgets = model.widgets(), .navigation = model.navigation()});
}

// The reindexer is the same accessor's object that the layout page and its mirror receive, so work
// started from either place goes through it.
std::unique_ptr<PagePresenter> advanced(const SettingsContext& context)
{
    AppModel& model = context.model;
    return std::make_unique<AdvancedPresenter>(model, AdvancedPresenter::Parts{.advanced = model.advanced(),
                                                                               .reindexer = model.reindexer(),
                                                                               .systemLoad = model.systemLoad(),
                                                                               .power = model.power()});
}

// Discovery and images come from the model, but the permission facilities come from the desktop,
// as they do for the setup assistant.
std::unique_ptr<PagePresenter> permissions(const SettingsContext& context)
{
    AppModel& model = context.model;
    return std::make_unique<PermissionsPresenter>(
        model, PermissionsPresenter::Parts{.discovery = model.discovery(),
                                           .menuBarImages = model.menuBarImages(),
                                           .triggers = model.triggers(),
                                           .permissions = model.desktop().permissions});
}

// The one page that uses the context's bundle and updates; the other makers read only its model.
std::unique_ptr<PagePresenter> about(const SettingsContext& context)
{
    AppModel& model = context.model;
    // Discovery, movement and the preview go into the nested developer tools, and discovery also
    // to the page itself. The reload hook captures a reference to the model, not to the local
    // name, so it stays valid after this function returns.
    return std::make_unique<AboutPresenter>(
        model,
        AboutPresenter::Parts{.bundle = context.bundle,
                              .updates = context.updates,
                              .discovery = model.discovery(),
                              .windowRequests = model.windowRequests(),
                              .settingsTransfer = model.settingsTransfer(),
                              .reset = model.reset(),
                              .clock = model.clock(),
                              .defaults = model.defaults(),
                              .launcher = model.desktop().launcher,
                              .supportFolder = model.supportFolder(),
                              .developerTools = {.movement = model.movement(),
                                                 .discovery = model.discovery(),
                                                 .preview = model.preview(),
                                                 .permissions = model.desktop().permissions}},
        AboutPresenter::Hooks{.reloadConfiguration = [&model] { model.reloadConfiguration(); }});
}

// Every maker has the same signature, so plain function pointers are enough. A new page needs a
// maker and an entry here; the compiler does not notice a missing entry, and the lookup then
// throws when that page is asked for.
const std::pair<SettingsPage, Maker> makers[] = {
    {SettingsPage::general, general}, {SettingsPage::layout, layout},     {SettingsPage::appearance, appearance},
    {SettingsPage::hotkeys, hotkeys}, {SettingsPage::presets, presets},   {SettingsPage::triggers, triggers},
    {SettingsPage::widgets, widgets}, {SettingsPage::advanced, advanced}, {SettingsPage::permissions, permissions},
    {SettingsPage::about, about},
};

} // namespace

// Makes a new presenter at each call and keeps none, so the caller owns it and decides whether to
// reuse it.
std::unique_ptr<PagePresenter> makeSettingsPage(SettingsPage page, const SettingsContext& context)
{
    // Compares only the first half of each pair. For SettingsPage::layout, the search stops at the
    // second entry and calls layout(context). Were a page listed twice, the first entry would win.
    const auto* found = std::ranges::find(makers, page, &std::pair<SettingsPage, Maker>::first);
    // The end pointer refers to no entry, so it must be ruled out before found is used below.
    if (found == std::end(makers))
        throw std::logic_error("A settings page has no presenter");
    return found->second(context);
}

// The operation bar is built first and its ownership passes to the window's controller. The pages
// are not built here but when the makePage hook is called.
std::unique_ptr<SettingsWindowController> makeSettingsWindow(const SettingsContext& context, ViewEngine& views)
{
    AppModel& model = context.model;
    // The hook for ending preview work sets the scenario back to ready and leaves the preview
    // itself on; leaving the preview is a separate hook of the window below.
    auto operationBar = std::make_unique<OperationBarPresenter>(
        OperationBarPresenter::Parts{.document = model,
                                     .layout = model.layout(),
                                     .sections = model.sections(),
                                     .sectionCommands = model.sectionCommands(),
                                     .movement = model.movement(),
                                     .navigation = model.navigation()},
        OperationBarPresenter::Hooks{.endPreviewWork = [&model] { model.setScenario(PreviewScenario::ready); }});
    // The makePage hook copies the context, because the parameter is a reference that may be gone
    // when a page is first opened. The copy still refers to the same model, since the context
    // holds that by reference. The other hooks capture the model alone.
    return std::make_unique<SettingsWindowController>(
        SettingsWindowController::Parts{.frame = {.document = model, .navigation = model.navigation()},
                                        .defaults = model.defaults()},
        SettingsWindowPresenter::Hooks{
            .makePage = [context](SettingsPage page) { return makeSettingsPage(page, context); },
            .reloadConfiguration = [&model] { model.reloadConfiguration(); },
            .leavePreview = [&model] { model.preview().setPreview(false); }},
        std::move(operationBar), views);
}

} // namespace Pellmora
