import QtQuick 2.9
import QtQuick.Layouts 1.3
import QtQuick.Controls 2.2 as Quick
import RavelinUI 2.1
import RavelinUI.Composite 2.1

// The help page: a few paragraphs on what the plug-in does, with a link to the online help.
Quick.ScrollView {
    id: view

    readonly property var paragraphs: [
        "<p>Velumo plugin transforms artwork so it can be applied to a conical surface without distortion.</p>",
        "<p>It does so by computing envelope distortion, so no plugin-specific information is added to the project and it can be later opened even without Velumo plugin.</p>",
        "<p>To use the plugin, select the artwork you want to distort, open the plugin and enter the top and bottom cone diameters. Check the preview of distorted artwork and click OK to commit the changes.</p>",
        "<p>More help is available <a href=\"https://quillmoor.com/support/velumo-help/\">here</a>.</p>"
    ]

    clip: true
    contentWidth: availableWidth
    Quick.ScrollBar.horizontal.policy: Quick.ScrollBar.AlwaysOff

    ColumnLayout {
        width: view.availableWidth
        spacing: 0

        Item {
            Layout.preferredHeight: 16
        }

        Repeater {
            model: view.paragraphs

            Label {
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.rightMargin: 16
                Layout.bottomMargin: 8
                objectName: "paragraph" + index
                text: modelData
                // Styled text, because rich text draws links in the palette's blue whatever linkColor says.
                textFormat: Text.StyledText
                wrapMode: Text.WordWrap
                font.pixelSize: 12
                linkColor: "#faca43"
                onLinkActivated: Qt.openUrlExternally(link)

                MouseArea {
                    anchors.fill: parent
                    acceptedButtons: Qt.NoButton
                    cursorShape: parent.hoveredLink ? Qt.PointingHandCursor : Qt.ArrowCursor
                }
            }
        }
    }
}
