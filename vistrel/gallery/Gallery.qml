import QtQuick 2.9
import "controls.js" as Controls

// Every RavelinUI control that an import of one generation (the context property galleryGeneration)
// gives, in its states. Only one control can have the keyboard focus, so each focused state is
// pictured while it has it and the picture stays in its place; `ready` turns true after the last.
Rectangle {
    id: page

    readonly property string generation: galleryGeneration
    readonly property color textColor: generation === "2.1" ? "#FFFFFF" : "#17181A"
    property bool ready: false
    // The widest row caption, so that every row's first cell starts after it.
    property real captionWidth: 0
    property var focusedCells: []

    function make(cell, row, state) {
        var control = Qt.createQmlObject(Controls.instanceText(generation, row, state[1]), cell.holder)
        // Named after its row and state ("TextField: with a value"), for the tests that look at it.
        control.objectName = row.type + ": " + state[0]
        if (state[2] === "store")
            control.syncSource = store
        if (state[2] === "focus")
            focusedCells.push(cell)
        cell.control = control
    }

    function pictureNextFocused() {
        if (focusedCells.length === 0) {
            page.forceActiveFocus()
            ready = true
            return
        }
        var cell = focusedCells[0]
        cell.control.forceActiveFocus()
        if (!cell.control.activeFocus) {
            retry.start()
            return
        }
        focusedCells.shift()
        var sized = cell.control.width > 0 && cell.control.height > 0
        var pictured = sized && cell.control.grabToImage(function(result) {
            cell.picture = result
            cell.snapshot = result.url
            cell.control.visible = false
            pictureNextFocused()
        })
        if (!pictured) {
            if (sized)
                console.warn("The focused " + cell.control + " cannot be pictured.")
            Qt.callLater(pictureNextFocused)
        }
    }

    width: content.width + 32
    height: content.height + 32
    color: generation === "2.1" ? "#303038" : "#FFFFFF"
    Component.onCompleted: Qt.callLater(pictureNextFocused)

    // Retries until the window lets the control have the focus.
    Timer {
        id: retry
        interval: 20
        onTriggered: page.pictureNextFocused()
    }

    // What the synced states mirror.
    QtObject {
        id: store
        property real width: 12.5
        property string notANumber: "abc"
        property real opacity: 40
        property string file: "/tmp/one.png"
    }

    Column {
        id: content
        x: 16
        y: 16
        spacing: 14

        Text {
            text: "RavelinUI " + page.generation
            color: page.textColor
            font.pixelSize: 18
            font.bold: true
        }

        Repeater {
            model: Controls.rows.filter(function(row) { return row.generations.indexOf(page.generation) !== -1 })

            Row {
                readonly property var row: modelData

                spacing: 16

                Text {
                    objectName: "rowCaption"
                    width: Math.max(150, page.captionWidth)
                    text: row.type
                    color: page.textColor
                    font.pixelSize: 12
                    font.bold: true
                    Component.onCompleted: page.captionWidth = Math.max(page.captionWidth, implicitWidth)
                }

                Repeater {
                    model: row.states.filter(function(state) { return !state[3] || state[3].indexOf(page.generation) !== -1 })

                    GalleryCell {
                        property var picture

                        caption: modelData[0]
                        captionColor: page.textColor
                        Component.onCompleted: page.make(this, row, modelData)
                    }
                }
            }
        }
    }
}
