import QtQuick 2.9
import QtQuick.Layouts 1.3
import QtQuick.Controls 2.2 as Quick
import RavelinUI 2.1

// One host installation in the installer's list. A click anywhere on it, the check box included,
// flips `installed` once.
Rectangle {
    id: item

    property string name: ""
    property string path: ""
    property bool installed: false

    color: "#3A3A42"
    radius: 4
    implicitHeight: content.implicitHeight + 4 + 2 * 8

    ColumnLayout {
        id: content
        anchors.fill: parent
        anchors.margins: 8
        spacing: 6

        // The name and path come from the file system, so they are shown as they are.
        CheckBox {
            objectName: "installed"
            Layout.fillWidth: true
            text: item.name
            textFormat: Text.PlainText
            color: "white"
            font.pixelSize: 16
            font.bold: true
            syncSource: item
            syncProperty: "installed"
        }

        Label {
            objectName: "path"
            Layout.fillWidth: true
            text: item.path
            textFormat: Text.PlainText
            font.pixelSize: 10
            color: "white"
        }
    }

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: item.installed = !item.installed
    }
}
