import QtQuick 2.9
import RavelinUI 1.0
import "." as Internal
import "../" as Shared

// A caption with a number field at the right, joined by a dotted leader.
Internal.NumericFieldRow {
    id: control

    implicitWidth: label.implicitWidth + numericField.width + 30
    implicitHeight: Theme.gInputLineHeight
    label.anchors.verticalCenter: verticalCenter
    numericField.anchors.verticalCenter: verticalCenter
    numericField.x: Math.max(width - numericField.width, label.implicitWidth + 7)

    Shared.DottedLeader {
        caption: control.label
        input: control.numericField
    }
}
