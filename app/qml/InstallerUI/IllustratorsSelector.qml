import QtQuick 2.9
import QtQuick.Layouts 1.3
import QtQuick.Controls 2.2 as Quick
import RavelinUI 2.1

// The installer's first page: every host installation found, each with a check box.
Item {
    id: page

    readonly property var installations: app.pluginsInstaller.illustrators
    readonly property bool found: installations.length > 0

    Component.onCompleted: Qt.callLater(function() { update.forceActiveFocus() })

    ColumnLayout {
        anchors.fill: parent
        spacing: 16

        Title {
            text: "Velumo Plugin Installer"
            color: "white"
        }

        Label {
            objectName: "dmgNote"
            visible: app.macStartedFromDMG
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            color: "#ed1d24"
            text: "It looks like the application is started right from the DMG file. Please copy it to the <b>Applications</b> folder first, then start from there. Otherwise the installed plugins will not be able to load."
        }

        Label {
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            text: "In order to be used with Adobe Illustrator, Velumo needs to be installed there as a plugin. Once done, you can make velumos right in Illustrator."
        }

        Label {
            visible: page.found
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            text: "Select the Illustrator(s) you want to use below and click <b>Update Installation</b> to continue. Make sure that no copies of Illustrator are running during the installation as this will affect the process."
        }

        Label {
            objectName: "noneFound"
            visible: !page.found
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            color: "#ed1d24"
            text: "No Adobe Illustrator installations found. Please make sure you have Adobe Illustrator installed and try again."
        }

        Quick.ScrollView {
            id: list
            objectName: "list"
            visible: page.found
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.topMargin: 8
            activeFocusOnTab: false
            clip: true
            contentWidth: availableWidth
            Quick.ScrollBar.horizontal.policy: Quick.ScrollBar.AlwaysOff

            ColumnLayout {
                width: list.availableWidth
                spacing: 8

                Repeater {
                    model: page.installations

                    IllustratorItem {
                        // Set once the entry shows the model's state: from then on every change is
                        // the user's.
                        property bool ready: false

                        objectName: "installation" + index
                        Layout.fillWidth: true
                        name: modelData.name
                        path: modelData.path
                        installed: modelData.installed
                        onInstalledChanged: {
                            if (ready)
                                app.pluginsInstaller.toggle(index, installed)
                        }
                        Component.onCompleted: ready = true
                    }
                }
            }
        }

        Item {
            visible: !page.found
            Layout.fillHeight: true
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.topMargin: 8
            spacing: 8

            Button {
                objectName: "quit"
                Layout.preferredWidth: 100
                text: "Quit"
                onClicked: app.quit()
            }

            Label {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: "Version %1".arg(app.about.version)
                color: Qt.lighter("#303038", 1.3)
            }

            Button {
                id: update
                objectName: "update"
                Layout.preferredWidth: 200
                text: "Update Installation"
                enabled: page.found
                onClicked: page.Quick.StackView.view.push(Qt.resolvedUrl("BeforeInstallPage.qml"))
            }
        }
    }
}
