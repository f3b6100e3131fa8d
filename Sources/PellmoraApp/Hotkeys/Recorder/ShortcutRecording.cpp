#include <PellmoraApp/Hotkeys/Recorder/ShortcutRecording.h>

#include <PellmoraApp/Hotkeys/HotkeyCommands.h>
#include <PellmoraApp/Hotkeys/Recorder/KeyCapture.h>
#include <PellmoraApp/Hub/AppModel.h>
#include <PellmoraApp/Settings/SettingsNavigation.h>
#include <PellmoraApp/Views/ViewTypes.h>
#include <PellmoraCore/Hotkeys/ShortcutText.h>
#include <PellmoraCore/Localization/L10n.h>
#include <PellmoraFoundation/Literals.h>

namespace Pellmora {

ShortcutRecording::ShortcutRecording(AppModel& model)
    : m_model(model)
{
    registerViewType<KeyCapture>();
    connect(&model, &AppModel::changed, this, &ShortcutRecording::endIfOvertaken);
    connect(&model.navigation(), &SettingsNavigation::changed, this, &ShortcutRecording::endIfOvertaken);
}

ShortcutRecording::~ShortcutRecording()
{
    if (m_request)
        m_model.hotkeys().setShortcutRecording(false);
}

ViewRecord ShortcutRecording::describe() const
{
    const Request request = m_request.value_or(Request{});
    return {
        {"isRecording", m_request.has_value()},
        {"title", L10n::translate(request.title)},
        {"previous", request.previous ? displayText(*request.previous) : L10n::translate(u"未设置"_s)},
        {"refusal", request.refusal},
    };
}

void ShortcutRecording::begin(HotkeyAction action, const QString& title)
{
    const HotkeyBindings& bindings = m_model.configuration().preferences.hotkeys;
    m_request = Request{
        .action = action,
        .title = title,
        .page = m_model.navigation().page(),
        .isPreview = m_model.isPreview(),
        .previous = bindings.contains(action) ? std::optional(bindings.at(action)) : std::nullopt,
    };
    m_model.hotkeys().setShortcutRecording(true);
    refresh();
}

void ShortcutRecording::apply(int keyCode, int modifiers, const QString& displayKey)
{
    if (!m_request)
        return;
    const KeyShortcut shortcut{static_cast<quint16>(keyCode), {static_cast<quint64>(modifiers)}, displayKey};
    const std::optional<QString> refusal = m_model.hotkeys().setShortcut(shortcut, m_request->action);
    if (!refusal || !m_request)
        return end();
    m_request->refusal = *refusal;
    refresh();
}

void ShortcutRecording::end()
{
    if (!std::exchange(m_request, std::nullopt))
        return;
    m_model.hotkeys().setShortcutRecording(false);
    refresh();
}

void ShortcutRecording::endIfOvertaken()
{
    if (!m_request)
        return;
    const bool hasMovedOn =
        m_request->isPreview != m_model.isPreview() || m_request->page != m_model.navigation().page();
    if (hasMovedOn || m_model.editingBlocked())
        end();
}

} // namespace Pellmora

#include "moc_ShortcutRecording.cpp"
