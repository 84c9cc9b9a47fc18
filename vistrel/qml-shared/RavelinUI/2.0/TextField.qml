import QtQuick 2.9
import RavelinUI 2.0
import "../1.0/" as Internal
import "../1.0/fontfamilies.js" as FontFamilies

// A one-line text input that mirrors syncSource[syncProperty] (see SyncedTextField). It has no
// validator by default, so a plain field writes back on every text change.
Internal.SyncedTextField {
    id: control

    __looseWriteBack: true

    implicitWidth: Math.max(background ? background.implicitWidth : 0, contentWidth + leftPadding + rightPadding)
    implicitHeight: 24
    leftPadding: 8
    rightPadding: 8
    topPadding: 5
    bottomPadding: 5

    font.family: FontFamilies.sansFamily(["Arial"])
    font.pixelSize: 12
    color: !enabled ? "#BABCC2" : flat && hovered && !activeFocus ? "#92be2c" : "#17181A"
    selectionColor: "#92be2c"
    selectedTextColor: "#FFFFFF"

    Internal.FieldPlaceholder {
        field: control
        color: "#C8CACF"
    }

    background: Rectangle {
        implicitWidth: 100
        implicitHeight: 24
        radius: 4
        border.width: control.flat ? 0 : 1
        border.color: "#ECEEF2"
    }
}
