.pragma library

// What the numeric fields of every generation share: reading and formatting numbers, stepping and
// writing the number back to the mirrored property.

// The largest number of decimals that formatting accepts.
var maxPrecision = 100

// n as a number to validate (a string keeps its form), or null when it is no number: text such as
// "12abc" is refused, surrounding blanks and exponents pass. With acceptsComma the first "," of a
// string counts as the decimal point.
function parse(n, acceptsComma) {
    if (acceptsComma && typeof n === "string")
        n = n.replace(",", ".")
    if (isNaN(parseFloat(n)) || isNaN(n - 0))
        return null
    return n
}

// n with precision decimals as text; a negative precision keeps n as it is.
function format(n, precision) {
    if (precision < 0)
        return n
    return Number(n).toFixed(Math.min(precision, maxPrecision))
}

// Moves the field by stepSize in direction's sign, kept in range by bound(n), from its text when
// validate(text) (the field's bounded validator) takes it and from its accepted text otherwise. The
// accepted result is written back.
function stepIn(field, direction, stepSize, validate, bound) {
    var t = field.__hasValidateFuction ? validate(field.text) : ""
    if (t === "")
        t = field.acceptedText
    t = bound(Number(t) + stepSize * Math.sign(direction))
    if (field.__hasValidateFuction)
        t = validate(t)
    field.text = t
    field.__acceptedText = t
}

// Writes the number that shown text stands for, divided by the field's scale, to the mirrored property
// when the stored value differs. A scale of 0 or one that is not finite writes nothing, and so does a
// result that is not finite.
function writeBack(field, shownText, loose) {
    var scale = field.syncValueScale
    if (!field.__synced || scale === 0 || !isFinite(scale))
        return
    var value = Number(shownText) / scale
    if (!isFinite(value))
        return
    var stored = field.syncSource[field.syncProperty]
    if (loose ? stored != value : stored !== value)
        field.syncSource[field.syncProperty] = value
}
