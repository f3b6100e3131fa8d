/*
 * Seals a widget with a hex HMAC-SHA256 of its JSON form and checks a seal by computing it again.
 */
#include <PellmoraCore/Widgets/WidgetSeal.h>

#include <PellmoraFoundation/Json/Coding.h>

#include <QMessageAuthenticationCode>

namespace Pellmora::WidgetSeal {

QByteArray content(Widget widget)
{
    widget.seal.reset();
    return Json::encode(widget);
}

std::optional<QString> seal(const Widget& widget, const QByteArray& key)
{
    try {
        return QString::fromLatin1(
            QMessageAuthenticationCode::hash(content(widget), key, QCryptographicHash::Sha256).toHex());
    } catch (const Json::EncodingError&) {
        return std::nullopt;
    }
}

bool isValid(const Widget& widget, const QByteArray& key)
{
    // Without the first test, an unsealed widget that has no JSON form would pass, as none equals
    // none.
    return widget.seal && widget.seal == seal(widget, key);
}

} // namespace Pellmora::WidgetSeal
