import QtQuick 2.9
import QtGraphicalEffects 1.0

// The soft shadow under a 2.x progress bar's determinate indicator.
DropShadow {
    horizontalOffset: 0
    verticalOffset: 2
    radius: 8
    samples: 17
}
