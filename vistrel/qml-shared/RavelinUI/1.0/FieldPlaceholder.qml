import QtQuick 2.9
import QtQuick.Controls 2.2
import QtQuick.Controls.impl 2.2

// The placeholder text of a text input, inside its padding, shown while the input is empty and not
// composing, unless it has the focus with centred text.
PlaceholderText {
    // The text input (TextField or TextArea) that the placeholder belongs to.
    property Item field

    x: field.leftPadding
    y: field.topPadding
    width: field.width - (field.leftPadding + field.rightPadding)
    height: field.height - (field.topPadding + field.bottomPadding)
    text: field.placeholderText
    font: field.font
    verticalAlignment: field.verticalAlignment
    elide: Text.ElideRight
    visible: !field.length && !field.preeditText
             && (!field.activeFocus || field.horizontalAlignment !== Qt.AlignHCenter)
}
