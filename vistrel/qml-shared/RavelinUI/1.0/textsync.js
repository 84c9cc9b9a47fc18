.pragma library

// What the synced text inputs of every generation share: writing to the mirrored property, the
// accept step and the focus rules. A field here is a TextField of this module (it has __synced,
// syncSource, syncProperty and the accept hooks).

// Runs a change handler; an override with something that is not a function switches it off.
function run(handler) {
    if (typeof handler === "function")
        handler()
}

function differs(a, b, loose) {
    return loose ? a != b : a !== b
}

// Writes value to the mirrored property when the field is synced.
function write(field, value) {
    if (field.__synced)
        field.syncSource[field.syncProperty] = value
}

// Writes value to the mirrored property when the field is synced and the stored value differs.
function writeIfChanged(field, value, loose) {
    if (field.__synced && differs(field.syncSource[field.syncProperty], value, loose))
        field.syncSource[field.syncProperty] = value
}

// The text that shows value: a missing value shows as no text.
function shown(value) {
    return value === undefined || value === null ? "" : String(value)
}

// Sets field[property] to value with the change handlers of handlers (a Connections) switched off,
// so that following the mirrored property never writes it back.
function writeSilently(field, handlers, property, value) {
    var text = shown(value)
    if (field[property] === text)
        return
    handlers.enabled = false
    field[property] = text
    handlers.enabled = true
}

// Accepts text in the 2.x fields: the validated text, or a falsy value when the validator refuses it.
function accept(field, text) {
    if (!field.__hasValidateFuction || (text === field.acceptedText && text === field.text))
        return text
    var valid = field.__validText(text)
    if (valid) {
        field.__acceptedText = valid
        field.text = valid
    }
    return valid
}

// On Enter or a new validator: refused text gives way to the last accepted text.
function restoreIfRefused(field) {
    if (!field.accept(field.text))
        field.text = field.acceptedText
}

// Tab and Backtab select the whole text once the focus change is over; leaving an input clears its
// selection and, when acceptsOnLeave, accepts its text just as Enter does.
function followFocus(input, acceptsOnLeave) {
    if (input.activeFocus) {
        if (input.focusReason === Qt.TabFocusReason || input.focusReason === Qt.BacktabFocusReason)
            Qt.callLater(input.selectAll)
    } else {
        input.deselect()
        if (acceptsOnLeave)
            input.accepted()
    }
}
