import QtQuick 2.9
import QtQuick.Layouts 1.3
import QtQuick.Controls 2.2 as Quick
import RavelinUI 2.1
import RavelinUI.Composite 2.1

// The settings page: whether to be told about updates (and beta versions), and a link to the folder
// that holds the log.
Item {
    id: page

    // False until the check boxes show the stored settings, so setting them up writes nothing back.
    property bool ready: false

    // The store keeps a bool as 0 or 1, read back as a number or a string; either compares loosely.
    function storedFlag(key, fallback) {
        return app.settings.get(key, fallback) != false
    }

    Component.onCompleted: {
        notify.checked = storedFlag("UpdateChecker/CheckForUpdates", true)
        betas.checked = app.about.betaVersion || storedFlag("UpdateChecker/IncludingBetas", false)
        ready = true
    }

    GridLayout {
        anchors.fill: parent
        anchors.margins: 16
        columns: 2
        columnSpacing: 16
        rowSpacing: 32

        Label {
            Layout.preferredWidth: 150
            Layout.topMargin: 4
            Layout.alignment: Qt.AlignTop | Qt.AlignLeft
            text: "Updates"
            font.bold: true
            color: "white"
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 16

            CheckBox {
                id: notify
                objectName: "notify"
                Layout.topMargin: 4
                Layout.fillWidth: true
                text: "Notify about updates"
                onCheckedChanged: {
                    if (page.ready)
                        app.settings.set("UpdateChecker/CheckForUpdates", checked)
                }
            }

            CheckBox {
                id: betas
                objectName: "betas"
                Layout.fillWidth: true
                text: "Including beta versions"
                enabled: notify.checked && !app.about.betaVersion
                onCheckedChanged: {
                    if (page.ready && !app.about.betaVersion)
                        app.settings.set("UpdateChecker/IncludingBetas", checked)
                }
            }
        }

        Item {
            Layout.columnSpan: 2
            Layout.fillHeight: true
        }

        Label {
            objectName: "systemFolder"
            Layout.columnSpan: 2
            Layout.alignment: Qt.AlignHCenter
            text: "Open System Folder..."
            font.pixelSize: 9
            font.underline: true

            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: Qt.openUrlExternally(app.systemFolderUrl)
            }
        }
    }
}
