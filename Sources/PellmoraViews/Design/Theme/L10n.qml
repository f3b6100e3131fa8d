// Translation for bindings: whatever calls these is evaluated again when the language changes.
pragma Singleton
import QtQuick
import Pellmora.Views

QtObject {
    function tr(text) {
        return Qt.uiLanguage ? Kit.translate(text) : text
    }

    function format(pattern, ...values) {
        return Kit.fill(tr(pattern), values.map(String))
    }
}
