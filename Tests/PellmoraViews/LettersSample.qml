// A view of a presenter: a heading, a count and a keyed list.
import QtQuick
import QtQuick.Layouts
import Pellmora.Views

ColumnLayout {
    id: sample

    required property Presenter presenter
    property bool broken

    Label { text: sample.presenter.state.heading }
    Label { text: sample.broken ? sample.missing.field : L10n.format("还有 %@ 个", rows.count) }
    WrappingLayout {
        Layout.preferredWidth: 200

        Repeater {
            model: KeyedListModel {
                id: rows

                rows: sample.presenter.state.rows
            }

            PushButton {
                required property var row

                objectName: `row.${row.id}`
                title: row.title
            }
        }
    }
}
