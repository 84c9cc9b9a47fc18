import QtQuick 2.9

// One control of the gallery in one state, under a caption that names the state.
Column {
    id: cell

    property string caption
    property color captionColor
    // The control, made by the page.
    property Item control: null
    // A picture of the control taken while it had the keyboard focus, shown in its place.
    property alias snapshot: snapshot.source
    readonly property alias holder: holder

    spacing: 4

    Text {
        text: cell.caption
        color: cell.captionColor
        font.pixelSize: 10
    }

    Item {
        id: holder
        width: Math.max(cell.control ? cell.control.width : 0, snapshot.width)
        height: Math.max(cell.control ? cell.control.height : 0, snapshot.height)

        Image {
            id: snapshot
        }
    }
}
