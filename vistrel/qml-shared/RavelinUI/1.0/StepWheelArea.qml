import QtQuick 2.9

// Lets the mouse wheel step a numeric field, one step per event in the sign of its vertical turn,
// only while the field has the active focus; it takes no buttons, so clicks reach the field.
MouseArea {
    // The NumericField to step.
    property Item field

    anchors.fill: parent
    acceptedButtons: Qt.NoButton

    onWheel: {
        if (field.activeFocus)
            field.__stepIn(wheel.angleDelta.y)
        else
            wheel.accepted = false
    }
}
