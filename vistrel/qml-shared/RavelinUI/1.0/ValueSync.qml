import QtQml 2.2

// Mirrors one value of a control to syncSource[syncProperty] in both directions: a change of the
// mirrored property reaches the control through follow(), a change of the control's value is written
// back only when the stored value differs, so the exchange stops after one round.
QtObject {
    // The object whose property the control mirrors, and the name of that property.
    property var syncSource
    property string syncProperty
    // The control's own value, bound by the control.
    property var value

    readonly property bool synced: !!syncSource && syncProperty !== ""
    // The mirrored value; undefined while not synced.
    readonly property var mirrored: synced ? syncSource[syncProperty] : undefined

    // The mirrored value changed and differs from the control's: the control shows newValue.
    signal follow(var newValue)

    // While the control is being made its own initial value is no change of the user's: nothing is
    // written back until then, and the control starts from the mirrored value.
    property bool __completed: false

    Component.onCompleted: {
        __completed = true
        if (mirrored !== undefined && mirrored !== value)
            follow(mirrored)
    }
    onMirroredChanged: {
        if (__completed && mirrored !== undefined && mirrored !== value)
            follow(mirrored)
    }
    onValueChanged: {
        if (__completed && synced && syncSource[syncProperty] !== value)
            syncSource[syncProperty] = value
    }
}
