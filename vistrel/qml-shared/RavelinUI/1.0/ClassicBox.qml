import QtQuick 2.9

// The box of the classic check boxes: a check mark image when checked, a small square when
// partially checked.
Rectangle {
    // The check box this box belongs to; it has the property `inverted`.
    property Item control
    // The fill of a checked or partially checked box that is not inverted.
    property color checkedColor
    // The square of a partially checked inverted box.
    property color invertedMarkColor
    // The check mark of a checked box.
    property url markImage

    implicitWidth: 16
    implicitHeight: 16
    width: 16
    height: 16
    radius: 4
    x: control.leftPadding
    y: (control.height - height) / 2
    color: !control.enabled ? "#E1E2E5"
                            : control.inverted ? (control.pressed ? "#E8E8E8" : "#FFFFFF")
                            : control.checkState !== Qt.Unchecked ? checkedColor
                            : (control.pressed ? "#E0E2E4" : "#ECEEF2")

    Image {
        anchors.centerIn: parent
        visible: control.checkState === Qt.Checked
        source: markImage
    }

    Rectangle {
        anchors.centerIn: parent
        width: 6
        height: 6
        radius: 1
        visible: control.checkState === Qt.PartiallyChecked
        color: control.inverted ? invertedMarkColor : "#FFFFFF"
    }
}
