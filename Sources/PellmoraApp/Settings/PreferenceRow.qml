// The row of a preference. It is locked whenever all preferences are, and else while it has an `unavailableReason`.
import QtQuick
import Pellmora.Views

SettingsRow {
    required property QtObject preference
    property string unavailableReason

    disabledReason: preference.page.blockedReason || unavailableReason
}
