import QtQuick 2.9
import "." as Internal

// The editable text field of the 1.0 and 2.0 combo boxes: a 1.0 TextField on the box's sync pair while
// the box is editable, showing the raw stored value and writing only when accepted.
Internal.TextField {
    id: editor

    // The SyncedComboBox that loaded the field.
    property Item combo

    focus: true
    syncSource: combo.editable ? combo.syncSource : undefined
    syncProperty: combo.syncProperty
    acceptValidator: combo.acceptValidator
    __textUpdateHandler: null
    __syncValue: __synced ? syncSource[syncProperty] : undefined
    font: combo.font
    background: null

    Internal.ComboBoxEditorLink {
        combo: editor.combo
        editor: editor
    }
}
