// A node's time. Its record keeps it in range.
import QtQuick
import Pellmora

NodeNumberRow {
    key: "seconds"
    decimals: 2
}
