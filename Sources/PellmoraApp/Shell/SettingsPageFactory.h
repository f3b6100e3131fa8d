#pragma once

#include <PellmoraApp/Settings/SettingsPage.h>
#include <PellmoraPlatform/Identity/Bundle.h>

#include <memory>

namespace Pellmora {

class AppModel;
class PagePresenter;
class SettingsWindowController;
class UpdateController;
class ViewEngine;

/// What the settings window and its pages are made from.
struct SettingsContext {
    AppModel& model;
    Bundle bundle = Bundle::main();
    UpdateController* updates = nullptr; ///< Only in a build that can update itself.
};

/// The presenter of a page, given the parts that it shows. Built on the page's first visit.
[[nodiscard]] std::unique_ptr<PagePresenter> makeSettingsPage(SettingsPage page, const SettingsContext& context);

/// The settings window, which builds its pages with `makeSettingsPage`.
[[nodiscard]] std::unique_ptr<SettingsWindowController> makeSettingsWindow(const SettingsContext& context,
                                                                           ViewEngine& views);

} // namespace Pellmora
