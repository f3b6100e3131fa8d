#pragma once

#include <PellmoraCore/Shelf/System/ShelfSystemSnapshot.h>

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

/// Finds the wireless headphones of the two families the shelf knows in a report of the Bluetooth devices, written as
/// JSON: a list under "SPBluetoothDataType" whose device rows stand, at any depth, under their displayed names below a
/// "device_connected" or "device_not_connected" key. Rows are recognised by their keys, several spellings of each are
/// accepted, and everything else in the report is skipped.
namespace Pellmora::ShelfBluetoothProfileParser {

/// One pair of headphones found in the report.
struct Record {
    /// The lower-cased address, or else the kind, the product identifier and the position in the report.
    QString identity;
    /// The headphones as the shelf shows them, still without an identifier: the reader gives each identity its own.
    ShelfBluetoothDevice device;

    friend bool operator==(const Record&, const Record&) = default;
};

/// None when the bytes are not such a report; an empty list when it names no headphones.
[[nodiscard]] std::optional<std::vector<Record>> parse(const QByteArray& report);

} // namespace Pellmora::ShelfBluetoothProfileParser
