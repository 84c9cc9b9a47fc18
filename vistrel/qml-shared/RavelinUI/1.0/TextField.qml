import QtQuick 2.9
import QtQuick.Templates 2.2 as T
import RavelinUI 1.0
import "." as Internal
import "textsync.js" as TextSync

// A one-line text input that mirrors syncSource[syncProperty]. With a validator only accepted text
// (Enter, or leaving the field) is written back; without one every text change is.
T.TextField {
    id: control

    // The object whose property syncProperty the field mirrors, and the mirrored value as shown.
    property var syncSource
    property string syncProperty
    readonly property var syncValue: __syncValue
    // Turns accepted text into the text to keep, or a falsy value to refuse it.
    property var acceptValidator
    readonly property alias acceptedText: control.__acceptedText

    // Declared for the owners that forward it; the field itself never emits it.
    signal ignored()

    property string __acceptedText
    readonly property bool __synced: !!syncSource && syncProperty !== ""
    readonly property bool __hasValidateFuction: typeof acceptValidator === "function"
    property var __syncValue: __validate(__synced ? syncSource[syncProperty] : undefined)
    property var __syncValueUpdateHandler: function() {
        if (!__synced || syncValue === undefined)
            return
        if (text != syncValue)
            text = TextSync.shown(syncValue)
        if (__hasValidateFuction)
            __acceptedText = TextSync.shown(syncValue)
    }
    property var __textUpdateHandler: function() {
        if (!__hasValidateFuction)
            TextSync.writeIfChanged(control, text, true)
    }
    property var __acceptedTextUpdateHandler: function() {
        if (syncValue != acceptedText)
            TextSync.write(control, acceptedText)
    }

    // The validated text, true when there is nothing to check, or a falsy value when it is refused.
    function accept(text) {
        if (!__hasValidateFuction || (text === acceptedText && text === control.text))
            return true
        var valid = __validate(text)
        if (valid && valid != acceptedText)
            __acceptedText = valid
        if (valid && valid != control.text)
            control.text = valid
        return valid
    }

    function __validate(text) {
        return __hasValidateFuction ? acceptValidator(text) : text
    }

    implicitWidth: Math.max(background ? background.implicitWidth : 0, contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(background ? background.implicitHeight : 0, contentHeight + topPadding + bottomPadding)
    leftPadding: 3
    rightPadding: 3
    topPadding: 2
    bottomPadding: 2

    font: Theme.gInputLineFont
    color: enabled ? Theme.gInputLineColorEnabled : Theme.gInputLineColorDisabled
    selectionColor: Theme.gSelectionBackgroundColor
    selectedTextColor: Theme.gSelectionTextColor
    verticalAlignment: TextInput.AlignVCenter
    selectByMouse: true

    onSyncValueChanged: {
        handlers.enabled = false
        TextSync.run(__syncValueUpdateHandler)
        handlers.enabled = true
    }
    onTextChanged: TextSync.run(__textUpdateHandler)
    onAcceptedTextChanged: {
        if (acceptedText !== text)
            text = acceptedText
    }
    onAccepted: TextSync.restoreIfRefused(control)
    onAcceptValidatorChanged: TextSync.restoreIfRefused(control)
    onActiveFocusChanged: TextSync.followFocus(control, true)

    Connections {
        id: handlers
        target: control
        function onAcceptedTextChanged() { TextSync.run(control.__acceptedTextUpdateHandler) }
    }

    Internal.FieldPlaceholder {
        field: control
        color: Theme.gInputLinePlaceholderColor
    }

    background: Rectangle {
        implicitWidth: 100
        implicitHeight: Theme.gInputLineHeight
        color: control.enabled ? Theme.gInputLineBackgroundEnabled : Theme.gInputLineBackgroundDisabled
    }

    Internal.TextContextMenu {
        target: control
    }
}
