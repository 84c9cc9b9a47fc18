.pragma library

// What the combo boxes of every generation share: following and writing the mirrored property, the
// editable text field's accept step and the texts of rows and tool tips.

function writeIfChanged(combo, value) {
    if (combo.__synced && combo.syncSource[combo.syncProperty] !== value)
        combo.syncSource[combo.syncProperty] = value
}

// Index of value in the model by the model's own indexOf, or -1 when the model has none.
function indexInModel(model, value) {
    return model && typeof model.indexOf === "function" ? model.indexOf(value) : -1
}

function applySyncValue(combo) {
    var value = combo.syncValue
    if (value === undefined)
        return
    if (combo.editable) {
        if (combo.editText !== value) {
            var index = indexInModel(combo.model, value)
            if (index !== -1)
                combo.currentIndex = index
            else
                combo.editText = value
        }
    } else if (combo.currentIndex !== value) {
        combo.currentIndex = value
    }
}

// The model item of row index: an element of an array model or the row of a model with get().
function modelItem(combo, index) {
    var model = combo.model
    if (index < 0 || !model)
        return undefined
    if (Array.isArray(model))
        return model[index]
    return typeof model.get === "function" ? model.get(index) : undefined
}

function text(value) {
    return value === undefined || value === null ? "" : String(value)
}

function toolTipText(combo, index, item) {
    var tips = combo.toolTipModel
    if (tips && index >= 0 && index < tips.length)
        return text(combo.toolTipRole ? tips[index][combo.toolTipRole] : tips[index])
    if (combo.toolTipRole && item)
        return text(item[combo.toolTipRole])
    return ""
}

// The editable text field was accepted (Enter or leaving it): without a validator its text is written
// when the stored value differs; a row with that text becomes current, and the box is accepted.
function editorAccepted(combo, editor) {
    if (!editor.__hasValidateFuction && editor.__synced
            && editor.syncSource[editor.syncProperty] != editor.text)
        editor.syncSource[editor.syncProperty] = editor.text
    var index = combo.find(editor.text, Qt.MatchFixedString)
    if (index !== -1)
        combo.currentIndex = index
    combo.accepted()
}

// The box's edit text changed (a row was chosen, or the mirrored value applied): the field shows it.
function showEditText(combo, editor) {
    if (editor.text !== combo.editText)
        editor.text = combo.editText
}

// A field that mirrors nothing starts with the box's edit text; a synced one shows the stored value.
function editorLoaded(combo, editor) {
    if (!editor.__synced)
        showEditText(combo, editor)
}
