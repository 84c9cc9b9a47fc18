import QtQuick 2.9
import RavelinUI 2.0
import "../1.0/" as Internal
import "../1.0/numeric.js" as Numeric

// A TextField for a number in [from, to] with precision decimals. It shows the mirrored value times
// syncValueScale (an empty stored value as 0) and writes accepted numbers back divided by it. Up and
// Down, and the wheel while the field has the focus, step it by step (or by one unit of the last
// decimal when step is -1).
TextField {
    id: control

    property real from: -Number.MAX_VALUE
    property real to: Number.MAX_VALUE
    // Decimals shown; a negative precision leaves numbers unformatted.
    property int precision: 1
    property real step: -1
    property real syncValueScale: 1.0

    function __validText(text, unbounded) {
        return __hasValidateFuction ? acceptValidator(text, unbounded) : text
    }

    function __bound(min, val, max) {
        return Math.max(min, Math.min(max, val))
    }

    function __stepIn(direction) {
        var size = step !== -1 ? step : precision !== -1 ? Math.pow(10, -precision) : 1
        Numeric.stepIn(control, direction, size, __validText, function(n) { return __bound(from, n, to) })
    }

    acceptValidator: function(n, unbounded) {
        var number = Numeric.parse(n, true)
        if (number === null)
            return ""
        return Numeric.format(unbounded ? number : __bound(from, number, to), precision)
    }
    __syncValue: __synced ? __validText(syncSource[syncProperty] * syncValueScale, true) : ""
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
