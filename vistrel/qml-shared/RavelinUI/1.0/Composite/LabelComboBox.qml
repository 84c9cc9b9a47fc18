import QtQuick 2.9
import RavelinUI 1.0

// A caption over a combo box.
Item {
    id: control

    property alias title: label.text
    property alias currentIndex: comboBox.currentIndex
    readonly property alias currentText: comboBox.currentText
    property alias editable: comboBox.editable
    property alias model: comboBox.model
    property alias textRole: comboBox.textRole
    property alias toolTipRole: comboBox.toolTipRole
    property alias toolTipModel: comboBox.toolTipModel
    property alias acceptValidator: comboBox.acceptValidator
    property alias syncSource: comboBox.syncSource
    property alias syncProperty: comboBox.syncProperty
    readonly property alias syncValue: comboBox.syncValue
    readonly property alias label: label
    readonly property alias comboBox: comboBox
    // The room between the caption and the combo box.
    property real spacing: 8

    // Forwarded from the combo box.
    signal accepted()
    signal activated(int index)

    implicitWidth: Math.max(label.implicitWidth, comboBox.implicitWidth)
    implicitHeight: comboBox.y + comboBox.height

    Label {
        id: label
    }

    ComboBox {
        id: comboBox
        y: label.height + control.spacing
        width: Math.max(control.width, 2 * height)
        onAccepted: control.accepted()
        onActivated: control.activated(index)
    }
}
