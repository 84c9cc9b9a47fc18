import QtQuick 2.9

// A row of round dots leading the eye from a caption to its input: it fills the gap from 7 after
// the caption to 3 before the input, on the caption's baseline, in the caption's colour.
Row {
    // The caption and the input the dots join.
    property Item caption
    property Item input

    x: caption.x + caption.width + 7
    y: caption.y + caption.baselineOffset - 1
    width: Math.max(0, input.x - 3 - x)
    height: 1
    spacing: 2
    clip: true

    Repeater {
        model: Math.floor(parent.width / 3)

        Rectangle {
            width: 1
            height: 1
            radius: 0.5
            color: caption.color
        }
    }
}
