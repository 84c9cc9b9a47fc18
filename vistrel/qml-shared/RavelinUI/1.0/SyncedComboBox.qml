import QtQuick 2.9
import QtQuick.Templates 2.2 as T
import "." as Internal
import "combosync.js" as ComboSync

// The behaviour of the combo boxes of every generation, which draw their own look on it. The box
// mirrors syncSource[syncProperty]: its current index, or its text when editable. Its editable text
// field is loaded (as the content item) only while editable is true, and takes acceptValidator.
T.ComboBox {
    id: control

    // The tool tip of row i: toolTipModel[i] (its toolTipRole member when that is set), else the row's
    // toolTipRole; elided by toolTipElideMode.
    property string toolTipRole
    property var toolTipModel
    property int toolTipElideMode: Text.ElideRight
    // Handed to the editable text field.
    property var acceptValidator
    // The object whose property syncProperty the box mirrors, and the mirrored value.
    property var syncSource
    property string syncProperty
    readonly property var syncValue: __synced ? syncSource[syncProperty] : undefined

    // The marked popup row: the current one when the popup opens, none once a row is hovered.
    property int __currentIndex: -1
    // Set once a row has shown its tool tip, so that later rows show theirs at once.
    property bool __immediatelyShowToolTip: false
    property real __delegateMaxImplicitWidth: width
    readonly property bool __synced: !!syncSource && syncProperty !== ""
    // The editable text field while one is loaded, else null.
    readonly property Item __editor: editable && contentItem ? contentItem.item || null : null

    // Shows the mirrored value: picks its row, or, when editable and no row has that text, shows it.
    function __synValueUpdateHandler() {
        ComboSync.applySyncValue(control)
    }

    function __enableWriteBack() {
        writeBack.enabled = true
    }

    onSyncValueChanged: __synValueUpdateHandler()

    // A new model resets the current index before its change is announced; the write-back is off
    // from the start of the change until the mirrored value has been applied to the new model.
    onDelegateModelChanged: {
        writeBack.enabled = false
        Qt.callLater(__synValueUpdateHandler)
        Qt.callLater(__enableWriteBack)
    }

    Connections {
        id: writeBack
        target: control
        function onCurrentIndexChanged() {
            if (!control.editable)
                ComboSync.writeIfChanged(control, control.currentIndex)
        }
        function onDisplayTextChanged() {
            if (control.editable && (control.displayText !== "" || control.displayText === control.editText))
                ComboSync.writeIfChanged(control, control.displayText)
        }
    }

    Connections {
        target: control.popup
        function onAboutToShow() {
            control.__currentIndex = control.editable && control.editText !== control.currentText
                    ? -1 : control.currentIndex
        }
        function onClosed() { control.__immediatelyShowToolTip = false }
    }

    Internal.ElidedToolTip {
        text: ComboSync.toolTipText(control, control.currentIndex, ComboSync.modelItem(control, control.currentIndex))
        elideMode: control.toolTipElideMode
        visible: control.hovered && !control.down && text !== ""
        delay: 1000
    }

    Internal.TextContextMenu {
        target: control.__editor
        enabled: control.editable && target !== null
    }
}
