import QtQuick 2.9
import "combosync.js" as ComboSync

// Ties an editable combo box to the text field that it has loaded: the box's edit text and the field's
// text follow each other, and accepting the field accepts the box.
Item {
    // The SyncedComboBox and its text field.
    property Item combo
    property Item editor

    Connections {
        target: combo
        function onEditTextChanged() { ComboSync.showEditText(combo, editor) }
    }

    Connections {
        target: editor
        function onTextChanged() { combo.editText = editor.text }
        function onAccepted() { ComboSync.editorAccepted(combo, editor) }
    }

    Component.onCompleted: ComboSync.editorLoaded(combo, editor)
}
