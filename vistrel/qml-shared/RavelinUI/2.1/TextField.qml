import QtQuick 2.9
import RavelinUI 2.1
import "../1.0/" as Internal
import "../1.0/fontfamilies.js" as FontFamilies

// A one-line text input that mirrors syncSource[syncProperty] (see SyncedTextField). Its default
// validator keeps any text, so typing alone writes nothing; Enter or leaving the field does.
Internal.SyncedTextField {
    id: control

    // The placeholder text item, whose implicit width the composite controls read.
    readonly property alias __placeholder: placeholder

    acceptValidator: function(text) { return text }

    implicitWidth: Math.max(background ? background.implicitWidth : 0,
                            (length ? contentWidth : placeholder.implicitWidth) + leftPadding + rightPadding)
    implicitHeight: 24
    leftPadding: 8
    rightPadding: 8
    topPadding: 5
    bottomPadding: 5

    font.family: FontFamilies.sansFamily(["Arial"])
    font.pixelSize: 12
    color: !enabled ? "#BABCC2" : flat && hovered && !activeFocus ? Theme.gTextFieldFlatTextColor : "white"
    selectionColor: Theme.gSelectionBackgroundColor
    selectedTextColor: Theme.gSelectionTextColor

    Internal.FieldPlaceholder {
        id: placeholder
        field: control
        color: "#C8CACF"
    }

    // The dark fill of the 2.1 text area: the text is light, and would vanish on the default white.
    background: Rectangle {
        implicitWidth: 100
        implicitHeight: 24
        radius: 4
        color: "#212126"
        border.width: control.flat ? 0 : 1
        border.color: "#ECEEF2"
    }
}
