import QtQuick 2.9
import QtQuick.Templates 2.2 as T

// Placeholder that keeps the module complete until this control is written.
T.Button {
}
