#pragma once

#include <PellmoraCore/Widgets/Widget.h>

/// Widgets run scripts, and anything may write the file that holds them. So one runs only while it carries an HMAC of
/// all its other fields, made with a key that only this installation has.
namespace Pellmora::WidgetSeal {

/// The bytes that are authenticated. Throws for a widget that has no JSON form.
[[nodiscard]] QByteArray content(Widget widget);
/// None for a widget that has no JSON form.
[[nodiscard]] std::optional<QString> seal(const Widget& widget, const QByteArray& key);
[[nodiscard]] bool isValid(const Widget& widget, const QByteArray& key);

} // namespace Pellmora::WidgetSeal
