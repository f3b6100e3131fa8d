/*
 * Sets up sample programs and settings, starts a host for them, and plays the user with synthetic
 * input. Results are read back from the screen, as icons counted or pixels examined. The
 * constructor prepares the folder and samples once, after which hosts can come and go. Input is
 * sent without waiting for its effect, so callers wait for what it should bring about.
 */
#include <PellmoraDesktop/Input/X11Keyboard.h>
#include <PellmoraFoundation/Error.h>
#include <Support/Foundation/Paths.h>
#include <Support/Live/ScreenPixels.h>

#include <QDir>

#include <xcb/xtest.h>

#include "ProcessUsage.h"
#include "Scene.h"
#include "Stopwatch.h"

namespace Pellmora::Footprint {

using namespace Testing;

namespace {

constexpr int itemWidth = 34;
constexpr QRect belowBar{720, 28, 720, 80};
constexpr QRect middleOfScreen{520, 250, 400, 200};

// The modifiers of `key` are not read. Both keys passed here carry Control and Alt, which match
// the control and option set below.
KeyShortcut shortcut(Scene::Key key, const QString& name)
{
    return {
        .keyCode = key.code, .modifiers = ShortcutModifiers::control | ShortcutModifiers::option, .displayKey = name};
}

/// The wallpaper has nothing dark in it, and a window that is not painted yet nothing light.
bool showsText(const QRect& area)
{
    // Both a dark and a light pixel must be found, on a scale from 0 to 255. The span takes four
    // bytes for a pixel.
    const QImage picture = ScreenPixels::grab(area);
    const std::span pixels(reinterpret_cast<const QRgb*>(picture.constBits()), picture.sizeInBytes() / sizeof(QRgb));
    return std::ranges::any_of(pixels, [](QRgb pixel) { return qGray(pixel) < 80; })
           && std::ranges::any_of(pixels, [](QRgb pixel) { return qGray(pixel) > 225; });
}

} // namespace

Scene::Scene(int samples, int hidden)
    : m_samples(samples)
    , m_hidden(hidden)
{
    // Deletes the folder with all its contents, so that no settings from an earlier scene carry
    // over.
    QDir(qEnvironmentVariable("XDG_CONFIG_HOME")).removeRecursively();
    configuration.preferences.hotkeys = {{HotkeyAction::toggleBar, shortcut(secondaryBarKey, u"K"_s)},
                                         {HotkeyAction::searchItems, shortcut(searchKey, u"L"_s)}};
    configuration.preferences.bar.optionClickScope = OptionClickScope::allHidden; // Also what the hotkey shows.
    std::vector<std::int32_t> processes;
    processes.reserve(static_cast<std::size_t>(samples));
    // With 12 samples and 6 hidden, numbers 0 to 5 are hidden and 6 to 11 visible.
    for (int number = 0; number < samples; ++number)
        processes.push_back(addSample(number, number < hidden ? ItemRegion::hidden : ItemRegion::visible).processID());
    if (!processes.empty())
        std::ignore = ProcessUsage::onceSettled(processes.back());
}

void Scene::start()
{
    launch();
    std::ignore = ProcessUsage::onceSettled(process().processID());
}

std::unique_ptr<ChildProcess> Scene::startYardstick()
{
    // The panel rewrites its settings, so it gets a copy.
    const QString settings = qEnvironmentVariable("XDG_CONFIG_HOME") + u"/lxqt/panel.conf"_s;
    // The constructor has removed the folder, and copying a file does not create one.
    QDir().mkpath(QFileInfo(settings).path());
    QFile::copy(sourcePath(u"Benchmarks/Footprint/panel.conf"_s), settings);
    return std::make_unique<ChildProcess>(u"lxqt-panel"_s);
}

void Scene::pointAtIcon() const
{
    // Measures from the last sample, so there must be at least one. The hidden samples come first,
    // which leaves this one visible unless all are hidden.
    RealInput::moveTo(place(m_samples - 1).value() + QPoint(itemWidth, 0));
}

// Clicks wherever the pointer is, so it must have been placed before.
void Scene::click(RealInput::Button button) const
{
    for (const std::uint8_t type : {XCB_BUTTON_PRESS, XCB_BUTTON_RELEASE})
        xcb_test_fake_input(m_x11->xcb(), type, std::to_underlying(button), XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_flush(m_x11->xcb());
}

void Scene::press(Key key) const
{
    if (!X11Keyboard::press(*m_x11, key.code, key.modifiers))
        throw Error(u"The keyboard lacks a key."_s);
    // Requests wait in a buffer until flushed, and a caller may already be timing the result.
    xcb_flush(m_x11->xcb());
}

void Scene::openIconMenu() const
{
    click(RealInput::Button::right);
    waitUntil(u"the menu"_s, [] { return showsText(belowBar); });
}

void Scene::closeWindow(Key key) const
{
    // A window is painted a moment before it has the keyboard.
    waitUntil(u"the window to close"_s, [&] {
        // Pressed again after each half second in which the window stays.
        press(key);
        return holdsWithin(500ms, [] { return !showsWindow(); });
    });
}

bool Scene::showsSecondaryBar() const
{
    // Compares with the full number, so a bar that has drawn some of its icons does not count yet.
    return std::ssize(shown(belowBar)) == m_hidden;
}

bool Scene::showsWindow()
{
    return showsText(middleOfScreen);
}

} // namespace Pellmora::Footprint
