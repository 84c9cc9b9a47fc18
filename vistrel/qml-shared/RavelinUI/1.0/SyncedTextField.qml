import QtQuick 2.9
import QtQuick.Templates 2.2 as T
import "textsync.js" as TextSync

// The behaviour of the 2.x text fields, which draw their own look on it: a one-line input that mirrors
// syncSource[syncProperty]. Only accepted text (Enter, or leaving the field) is validated by
// acceptValidator and written back; without a validator every text change is written.
T.TextField {
    id: control

    // The object whose property syncProperty the field mirrors, and the mirrored value as shown.
    property var syncSource
    property string syncProperty
    readonly property var syncValue: __syncValue
    // Turns accepted text into the text to keep, or a falsy value to refuse it.
    property var acceptValidator
    readonly property alias acceptedText: control.__acceptedText
    // A field without a border that lights its text up under the mouse.
    property bool flat: false

    property string __acceptedText
    // Whether the write-back compares the stored value with != rather than !==.
    property bool __looseWriteBack: false
    readonly property bool __synced: !!syncSource && syncProperty !== ""
    readonly property bool __hasValidateFuction: typeof acceptValidator === "function"
    property var __syncValue: __validText(__synced ? syncSource[syncProperty] : undefined)
    property var __syncValueUpdateHandler: function() {
        if (!__synced)
            return
        __setTextSilent(syncValue)
        __setAcceptedTextSilent(syncValue)
    }
    property var __textUpdateHandler: function() {
        if (!__hasValidateFuction)
            TextSync.writeIfChanged(control, text, __looseWriteBack)
    }
    property var __acceptedTextUpdateHandler: function() {
        if (TextSync.differs(syncValue, acceptedText, __looseWriteBack))
            TextSync.write(control, acceptedText)
    }

    function accept(text) {
        return TextSync.accept(control, text)
    }

    function __validText(text) {
        return __hasValidateFuction ? acceptValidator(text) : text
    }

    function __setTextSilent(value) {
        TextSync.writeSilently(control, handlers, "text", value)
    }

    function __setAcceptedTextSilent(value) {
        TextSync.writeSilently(control, handlers, "__acceptedText", value)
    }

    verticalAlignment: TextInput.AlignVCenter
    selectByMouse: true

    onSyncValueChanged: TextSync.run(__syncValueUpdateHandler)
    onAccepted: TextSync.restoreIfRefused(control)
    onAcceptValidatorChanged: TextSync.restoreIfRefused(control)
    onActiveFocusChanged: TextSync.followFocus(control, true)

    Connections {
        id: handlers
        target: control
        function onTextChanged() { TextSync.run(control.__textUpdateHandler) }
        function onAcceptedTextChanged() { TextSync.run(control.__acceptedTextUpdateHandler) }
    }

    TextContextMenu {
        target: control
    }
}
