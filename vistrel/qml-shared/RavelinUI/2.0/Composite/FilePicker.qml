import QtQuick 2.9
import RavelinUI 2.0
import "../../1.0/" as Internal

// A caption over a list of files with a browse button at its right; files can be dropped on it
// (see FilePickerBase).
Internal.FilePickerBase {
    id: control

    property alias title: label.text
    property alias currentIndex: comboBox.currentIndex
    readonly property alias currentText: comboBox.currentText
    property alias editable: comboBox.editable
    readonly property alias label: label
    readonly property alias comboBox: comboBox
    property real horizontalSpacing: 4
    property real verticalSpacing: 8

    __comboBox: comboBox
    __dialogTitle: title
    implicitWidth: Math.max(label.implicitWidth, comboBox.implicitWidth + comboBox.implicitHeight + horizontalSpacing)
    implicitHeight: comboBox.y + comboBox.height

    Label {
        id: label
    }

    ComboBox {
        id: comboBox
        y: label.height + control.verticalSpacing
        width: Math.max(control.width - height - control.horizontalSpacing, 2 * height)
        toolTipElideMode: Text.ElideLeft
    }

    Button {
        id: browse
        x: comboBox.x + comboBox.width + control.horizontalSpacing
        y: comboBox.y
        width: comboBox.height
        height: comboBox.height
        leftPadding: 0
        rightPadding: 0
        topPadding: 0
        bottomPadding: 0
        onClicked: control.__getFilesWidthDialog()

        contentItem: Image {
            fillMode: Image.Pad
            source: control.enabled ? "../resources/filepicker-browse-enabled.png"
                                    : "../resources/filepicker-browse-disabled.png"
        }

        background: Rectangle {
            implicitWidth: 24
            implicitHeight: 24
            radius: 4
            color: !control.enabled || browse.down ? "#E1E2E6"
                                                      : browse.hovered || control.activeFocus ? "#F2F3F6" : "#ECEEF2"
        }
    }
}
