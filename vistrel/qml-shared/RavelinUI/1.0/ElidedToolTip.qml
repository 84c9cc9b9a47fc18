import QtQuick 2.9
import QtQuick.Controls 2.2

// A tool tip whose one line of text is elided by elideMode when it does not fit the window.
ToolTip {
    id: toolTip

    property int elideMode: Text.ElideRight

    contentItem: Text {
        text: toolTip.text
        font: toolTip.font
        elide: toolTip.elideMode
    }
}
