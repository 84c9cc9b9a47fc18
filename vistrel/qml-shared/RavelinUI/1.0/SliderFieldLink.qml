import QtQuick 2.9

// Keeps a composite's slider and number field together. An accepted number moves the slider, silently
// so that the move is not taken for the user's. The user's slider moves reach the field: accepted at
// once when live, else only shown while dragging and accepted on release.
QtObject {
    id: link

    property Item slider
    property Item field
    property bool live: true
    // The field's text for a number, as accepting it would make it.
    property var format: function(value) { return String(value) }

    property bool __silent: false

    function __setSliderSilently(value) {
        var bounded = Math.max(slider.from, Math.min(slider.to, value))
        if (slider.value === bounded)
            return
        __silent = true
        slider.value = bounded
    }

    property Connections __fromField: Connections {
        target: link.field

        function onAcceptedTextChanged() {
            link.__setSliderSilently(+link.field.acceptedText)
        }
    }

    property Connections __fromSlider: Connections {
        target: link.slider

        function onValueChanged() {
            if (link.__silent) {
                link.__silent = false
                return
            }
            if (link.live)
                link.field.accept(String(link.slider.value))
            else
                link.field.text = link.format(link.slider.value)
        }

        function onPressedChanged() {
            if (!link.live && !link.slider.pressed)
                link.field.accept(String(link.slider.value))
        }
    }
}
