#pragma once

#include <PellmoraCore/Localization/InterfaceLanguageCenter.h>
#include <PellmoraDesktop/Theme/DesktopTheme.h>
#include <PellmoraViews/ViewEngine.h>
#include <PellmoraViews/ViewWindow.h>
#include <Support/Views/ViewDriver.h>

namespace Pellmora::Testing {

/// A desktop whose look the test decides. Nothing moves on it unless the test says so.
class StageTheme final : public DesktopTheme {
public:
    StageTheme() { setReducesMotion(true); }

    using DesktopTheme::setDark;
    using DesktopTheme::setHasCompositor;
    using DesktopTheme::setReducesMotion;
};

/// All that a view needs to be shown in a test. Declare it after the presenters, so that the views go first.
class ViewStage {
public:
    /// Shows the view in a window, in place of the one before. Without a size it gets the size that it asks for.
    ViewDriver open(const View& view, QSize size = {});
    /// Shows a settings page as the settings window does: scrolling, with margins.
    ViewDriver openPage(const View& page, QSize size = {680, 720});

    QmlWarningGuard warnings;
    StageTheme theme;
    InterfaceLanguageCenter languages;
    ViewEngine engine{theme, languages};

private:
    std::unique_ptr<ViewWindow> m_window;
};

} // namespace Pellmora::Testing
