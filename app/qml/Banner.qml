import QtQuick 2.9
import QtQuick.Layouts 1.3
import QtQuick.Controls 2.2 as Quick
import RavelinUI 2.1
import RavelinUI.Composite 2.1

// The update banner: a link to a newer version when the update service reports a free one and the
// user wants update notes. The first text shown stays.
Item {
    id: banner

    property string bannerText: ""
    property string bannerLink: ""

    function update() {
        if (bannerText !== "")
            return
        if (app.settings.get("UpdateChecker/CheckForUpdates", true) == false)
            return
        var status = app.updates.status
        if (status === "none" || status === "unknown")
            return
        if (status === "free") {
            bannerLink = app.updates.urlUpdate
            bannerText = "FREE UPDATE AVAILABLE"
        }
    }

    Component.onCompleted: update()

    Connections {
        target: app.updates
        function onStatusChanged() {
            banner.update()
        }
    }

    Label {
        objectName: "bannerLabel"
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        visible: banner.bannerText !== ""
        text: banner.bannerText
        color: "#faca43"
        font.underline: true

        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            // The link comes from the update service: only a web address is handed to the desktop.
            onClicked: {
                if (/^https?:\/\//i.test(banner.bannerLink))
                    Qt.openUrlExternally(banner.bannerLink)
            }
        }
    }
}
