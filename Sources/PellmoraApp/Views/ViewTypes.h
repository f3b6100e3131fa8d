#pragma once

#include <QQmlEngine>

namespace Pellmora {

inline constexpr const char* viewModule = "Pellmora";

/// Lets QML create a C++ class, such as a painted item, under its own name. Call it before the view that uses it is
/// built, as often as is convenient. A presenter that is handed to a view needs no registration.
template <typename T>
void registerViewType()
{
    static const QByteArray name = QByteArray(T::staticMetaObject.className()).split(':').last();
    [[maybe_unused]] static const int type = qmlRegisterType<T>(viewModule, 1, 0, name.constData());
}

} // namespace Pellmora
