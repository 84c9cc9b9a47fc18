import QtQuick 2.9
import RavelinUI 1.0
import "." as Internal
import "numeric.js" as Numeric

// A TextField for a number in [from, to] with precision decimals; the decimal point is ".", so "1,5"
// is refused. It shows the mirrored value times syncValueScale (an empty stored value as 0) and writes
// accepted numbers back divided by it. Up and Down, and the wheel while the field has the focus, step
// it by step (or by one unit of the last decimal when step is -1).
TextField {
    id: control

    property real from: -Number.MAX_VALUE
    property real to: Number.MAX_VALUE
    // Decimals shown; a negative precision leaves numbers unformatted.
    property int precision: 1
    property real step: -1
    property real syncValueScale: 1.0

    function __validate(text, notClamp) {
        return __hasValidateFuction ? acceptValidator(text, notClamp) : text
    }

    function __clamp(n, min, max) {
        return n < min ? min : n > max ? max : n
    }

    function __stepIn(direction) {
        var size = step !== -1 ? step : precision !== -1 ? Math.pow(10, -precision) : 1
        Numeric.stepIn(control, direction, size, __validate, function(n) { return __clamp(n, from, to) })
    }

    acceptValidator: function(n, notClamp) {
        var number = Numeric.parse(n, false)
        if (number === null)
            return ""
        return Numeric.format(notClamp ? number : __clamp(number, from, to), precision)
    }
    __syncValue: __synced ? __validate(syncSource[syncProperty] * syncValueScale, true) : ""
    __textUpdateHandler: function() {
        if (!__hasValidateFuction)
            Numeric.writeBack(control, text, true)
    }
    __acceptedTextUpdateHandler: function() {
        Numeric.writeBack(control, acceptedText, true)
    }

    Keys.onUpPressed: __stepIn(1)
    Keys.onDownPressed: __stepIn(-1)

    Internal.StepWheelArea {
        field: control
    }
}
