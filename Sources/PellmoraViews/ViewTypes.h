#pragma once

#include <QQmlEngine>

namespace Pellmora {

/// The program's own views.
inline constexpr const char* viewModule = "Pellmora";
/// The design kit, which every window's views import.
inline constexpr const char* kitModule = "Pellmora.Views";

/// Lets QML create a C++ class, such as a painted item, under its own name in a module. Call it before the view that
/// uses it is built, as often as is convenient. A presenter that is handed to a view needs no registration.
template <typename T>
void registerViewType(const char* module = viewModule)
{
    static const QByteArray name = QByteArray(T::staticMetaObject.className()).split(':').last();
    [[maybe_unused]] static const int type = qmlRegisterType<T>(module, 1, 0, name.constData());
}

} // namespace Pellmora
