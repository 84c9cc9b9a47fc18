import QtQuick 2.9
import RavelinUI 2.0
import "fontfamilies.js" as FontFamilies

// The units after a 2.x composite's number field: a blank and the units, on the caption's baseline,
// right of the field. A click on them selects the number for typing. Without units it takes no room;
// units wider than the room they are given end in an ellipsis.
Loader {
    id: units

    property string text
    property Item caption
    property Item field
    property color color
    // The most room the blank and the units may take.
    property real maximumWidth: Infinity
    // The room the blank and the units take when nothing bounds them.
    readonly property real naturalWidth: item ? item.implicitWidth : 0

    active: text !== ""
    width: Math.min(naturalWidth, maximumWidth)
    height: item ? item.implicitHeight : 0
    x: Math.max(caption.width + field.width, parent.width - width)
    y: caption.y + caption.baselineOffset - (item ? item.baselineOffset : 0)

    sourceComponent: Item {
        implicitWidth: blank.implicitWidth + unitsText.implicitWidth
        implicitHeight: row.implicitHeight
        baselineOffset: blank.baselineOffset

        Row {
            id: row

            Label {
                id: blank
                text: " "
                font.family: FontFamilies.sansFamily(["Arial"])
                font.pixelSize: 12
            }

            // Units often come from elsewhere (a document, a peer), so they are never read as markup.
            Label {
                id: unitsText
                objectName: "unitsText"
                width: Math.min(implicitWidth, units.width - blank.width)
                text: units.text
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: units.color
                font: blank.font
            }
        }

        MouseArea {
            anchors.fill: parent
            onClicked: {
                units.field.forceActiveFocus(Qt.MouseFocusReason)
                units.field.selectAll()
            }
        }
    }
}
