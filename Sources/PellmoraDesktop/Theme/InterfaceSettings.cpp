#include <PellmoraDesktop/Theme/InterfaceSettings.h>

#include <PellmoraFoundation/Literals.h>

#include <gio/gio.h>

namespace Pellmora {
namespace {

/// GSettings ends the process over an unknown schema or key, so both are looked up first.
GSettingsSchema* lookUpSchema()
{
    GSettingsSchemaSource* source = g_settings_schema_source_get_default();
    return source ? g_settings_schema_source_lookup(source, "org.gnome.desktop.interface", TRUE) : nullptr;
}

void notify(std::function<void()>* changed)
{
    (*changed)();
}

} // namespace

InterfaceSettings::InterfaceSettings(std::function<void()> changed)
    : m_changed(std::move(changed))
{
    g_autoptr(GSettingsSchema) schema = lookUpSchema();
    if (!schema)
        return;
    m_settings = g_settings_new_full(schema, nullptr, nullptr);
    g_signal_connect_swapped(m_settings, "changed", G_CALLBACK(notify), &m_changed);
}

InterfaceSettings::~InterfaceSettings()
{
    if (!m_settings)
        return;
    g_signal_handlers_disconnect_by_data(m_settings, &m_changed);
    g_object_unref(m_settings);
}

bool InterfaceSettings::prefersDark() const
{
    const QString scheme = printed("color-scheme");
    if (scheme.contains("prefer-"_L1))
        return scheme.contains("prefer-dark"_L1);
    return printed("gtk-theme").contains("dark"_L1, Qt::CaseInsensitive);
}

bool InterfaceSettings::reducesMotion() const
{
    return printed("enable-animations") == "false"_L1;
}

QString InterfaceSettings::printed(const char* key) const
{
    g_autoptr(GSettingsSchema) schema = lookUpSchema();
    if (!m_settings || !g_settings_schema_has_key(schema, key))
        return {};
    g_autoptr(GVariant) value = g_settings_get_value(m_settings, key);
    g_autofree char* text = g_variant_print(value, FALSE);
    return QString::fromUtf8(text);
}

} // namespace Pellmora
