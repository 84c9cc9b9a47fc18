import QtQuick 2.9
import QtQuick.Layouts 1.3
import QtQuick.Controls 2.2 as Quick
import RavelinUI 2.1
import RavelinUI.Composite 2.1

// The label parameters window of a label run: a tab bar over one page at a time. The application's
// controller is the context property `app`; the pages keep nothing of their own between visits.
Rectangle {
    id: root

    property int selectedPage: 0
    readonly property var pages: [
        { title: "Velumo Maker", file: "PluginMain.qml", image: "label" },
        { title: "About", file: "PluginAbout.qml", image: "about" },
        { title: "Settings", file: "PluginSettings.qml", image: "settings" },
        { title: "Help", file: "PluginHelp.qml", image: "help" }
    ]

    width: 600
    height: 430
    color: "#303038"

    // Runs while the window sets its source, before it is shown: the window takes this size, and the
    // label's size and the first verdict are in when it appears.
    Component.onCompleted: {
        app.window.resize(width, height)
        app.requestInformation()
        app.updates.startChecking()
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 48
            color: "#1F1E24"

            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 16
                anchors.rightMargin: 16
                spacing: 16

                Label {
                    objectName: "pageTitle"
                    Layout.preferredWidth: 150
                    text: root.pages[root.selectedPage].title
                    color: "white"
                    font.capitalization: Font.AllUppercase
                }

                Item {
                    Layout.fillWidth: true
                }

                Repeater {
                    model: root.pages

                    ToolbarTabButton {
                        objectName: "tab-" + modelData.image
                        image: modelData.image
                        active: index === root.selectedPage
                        onActivated: root.selectedPage = index
                    }
                }
            }
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 1
            color: "#E5C501"
        }

        Loader {
            objectName: "page"
            Layout.fillWidth: true
            Layout.fillHeight: true
            source: root.pages[root.selectedPage].file
        }
    }
}
