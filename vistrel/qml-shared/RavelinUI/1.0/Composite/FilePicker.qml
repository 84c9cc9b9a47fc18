import QtQuick 2.9
import QtQuick.Templates 2.2 as T
import RavelinUI 1.0
import "../" as Internal

// A caption over a list of files with a browse and a clear button at its right; files can be
// dropped on it (see FilePickerBase).
Internal.FilePickerBase {
    id: control

    property alias title: label.text
    property alias currentIndex: comboBox.currentIndex
    readonly property alias currentText: comboBox.currentText
    property alias editable: comboBox.editable
    readonly property alias label: label
    readonly property alias comboBox: comboBox

    __comboBox: comboBox
    __dialogTitle: title
    implicitWidth: Math.max(label.implicitWidth, comboBox.implicitWidth + 2 * comboBox.implicitHeight + 4)
    implicitHeight: label.height + comboBox.height + 3

    Label {
        id: label
    }

    ComboBox {
        id: comboBox
        y: label.height + 3
        width: Math.max(control.width - 2 * height - 4, 2 * height)
        toolTipElideMode: Text.ElideLeft
    }

    T.Button {
        id: browse
        x: comboBox.x + comboBox.width + 2
        y: comboBox.y
        width: comboBox.height
        height: comboBox.height
        padding: 0
        onClicked: control.__getFilesWidthDialog()

        contentItem: Image {
            fillMode: Image.Pad
            source: "../resources/filepicker-browse-" + (!browse.enabled ? "disabled" : browse.down ? "pressed"
                                                         : browse.hovered ? "hover" : "normal") + ".png"
        }
    }

    T.Button {
        id: clear
        x: browse.x + browse.width + 4
        y: comboBox.y
        width: comboBox.height
        height: comboBox.height
        padding: 0
        enabled: comboBox.currentText !== ""
        onClicked: comboBox.currentIndex = -1

        contentItem: Image {
            fillMode: Image.Pad
            source: "../resources/filepicker-remove-" + (!clear.enabled ? "disabled" : clear.down ? "pressed"
                                                         : clear.hovered ? "hover" : "normal") + ".png"
        }
    }
}
