/*
 * Holds the state of one shortcut recording and presents it to a view. `begin` notes the page and
 * preview state of that moment and silences the hotkeys, `apply` tries a combination, and `end`
 * lets the hotkeys resume. Changes in the document and the watched parts lead to a check that may
 * end the recording early. `m_request` is the one sign that a recording runs.
 */
#include <PellmoraApp/Hotkeys/Recorder/ShortcutRecording.h>

#include <PellmoraApp/Hotkeys/HotkeyCommands.h>
#include <PellmoraApp/Hotkeys/Recorder/KeyCapture.h>
#include <PellmoraApp/Hub/AppDocument.h>
#include <PellmoraApp/Layout/LayoutModel.h>
#include <PellmoraApp/Movement/MovementModel.h>
#include <PellmoraApp/Sections/SectionModel.h>
#include <PellmoraApp/Settings/SettingsNavigation.h>
#include <PellmoraCore/Hotkeys/ShortcutText.h>
#include <PellmoraCore/Localization/L10n.h>
#include <PellmoraFoundation/Literals.h>
#include <PellmoraViews/ViewTypes.h>

namespace Pellmora {

ShortcutRecording::ShortcutRecording(const AppDocument& document, Parts parts)
    : m_document(document)
    , m_parts(parts)
{
    registerViewType<KeyCapture>();
    const auto watch = [this](const auto& part) {
        using Part = std::remove_cvref_t<decltype(part)>;
        // Each part declares its own `changed`, so the signal is looked up in the deduced type.
        connect(&part, &Part::changed, this, &ShortcutRecording::endIfOvertaken);
    };
    watch(document);
    watch(parts.navigation);
    watch(parts.layout);
    watch(parts.sections);
    watch(parts.movement);
}

ShortcutRecording::~ShortcutRecording()
{
    // Without this the hotkeys would stay silent after the presenter is gone. `end` would also
    // refresh a view.
    if (m_request)
        m_parts.hotkeys.setShortcutRecording(false);
}

ViewRecord ShortcutRecording::describe() const
{
    const Request request = m_request.value_or(Request{});
    // With no request the fields come from an empty one. The title is translated here, while the
    // refusal arrives translated.
    return {
        {"isRecording", m_request.has_value()},
        {"title", L10n::translate(request.title)},
        {"previous", request.previous ? displayText(*request.previous) : L10n::translate(u"未设置"_s)},
        {"refusal", request.refusal},
    };
}

void ShortcutRecording::begin(HotkeyAction action, const QString& title)
{
    const HotkeyBindings& bindings = m_document.configuration().preferences.hotkeys;
    m_request = Request{
        .action = action,
        .title = title,
        .page = m_parts.navigation.page(),
        .isPreview = m_document.isPreview(),
        .previous = bindings.contains(action) ? std::optional(bindings.at(action)) : std::nullopt,
    };
    m_parts.hotkeys.setShortcutRecording(true);
    refresh();
}

void ShortcutRecording::apply(int keyCode, int modifiers, const QString& displayKey)
{
    if (!m_request)
        return;
    // Undoes the widening to `int` in the signal: 65535, sent for an unknown key, becomes 0xFFFF
    // again, which validation refuses.
    const KeyShortcut shortcut{static_cast<quint16>(keyCode), {static_cast<quint64>(modifiers)}, displayKey};
    const std::optional<QString> refusal = m_parts.hotkeys.setShortcut(shortcut, m_request->action);
    // Saving can emit `changed` and so end the recording from within `setShortcut`. The request is
    // therefore tested again before it is written to.
    if (!refusal || !m_request)
        return end();
    m_request->refusal = *refusal;
    refresh();
}

void ShortcutRecording::end()
{
    // Cleared before anything else is told, so a nested or repeated call returns here.
    if (!std::exchange(m_request, std::nullopt))
        return;
    m_parts.hotkeys.setShortcutRecording(false);
    refresh();
}

void ShortcutRecording::endIfOvertaken()
{
    if (!m_request)
        return;
    const bool hasMovedOn =
        m_request->isPreview != m_document.isPreview() || m_request->page != m_parts.navigation.page();
    // While editing is blocked, `setShortcut` would refuse any combination, so there is no point
    // in going on.
    if (hasMovedOn || m_document.editingBlocked())
        end();
}

} // namespace Pellmora

#include "moc_ShortcutRecording.cpp"
