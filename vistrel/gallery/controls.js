.pragma library

// What the gallery shows: every RavelinUI control, the generations that have it (what an import of
// that generation gives) and its states, each a caption and the QML properties that make it.
var rows = [
    { type: "Label", generations: ["1.0", "2.0", "2.1"], states: [
        ["enabled", ""], ["disabled", "enabled: false"], ["rich text", 'text: "<b>rich</b> <i>text</i>"']] },
    { type: "Title", generations: ["1.0", "2.0", "2.1"], states: [
        ["enabled", ""], ["disabled", "enabled: false"]] },
    { type: "Button", generations: ["1.0", "2.0", "2.1"], states: [
        ["enabled", ""], ["disabled", "enabled: false"], ["focused", "", "focus"], ["pressed", "down: true"]] },
    { type: "CheckBox", generations: ["1.0", "2.0", "2.1"], states: [
        ["enabled", ""], ["disabled", "enabled: false; checked: true"], ["focused", "", "focus"],
        ["checked", "checked: true"], ["partially", "tristate: true; checkState: Qt.PartiallyChecked"],
        ["pressed", "down: true; checked: true"]] },
    { type: "ClassicCheckBox", generations: ["2.0", "2.1"], states: [
        ["enabled", ""], ["disabled", "enabled: false; checked: true"], ["checked", "checked: true"],
        ["partially", "tristate: true; checkState: Qt.PartiallyChecked"], ["pressed", "down: true"],
        ["inverted", "inverted: true; checked: true"]] },
    { type: "ColorWell", generations: ["1.0", "2.0", "2.1"], states: [
        ["with a colour", 'color: "#da4316"'], ["disabled", 'enabled: false; color: "#da4316"'],
        ["focused", 'color: "#faca43"', "focus"], ["pressed", 'down: true; color: "#92be2c"']] },
    { type: "Slider", generations: ["1.0", "2.0", "2.1"], states: [
        ["with a value", "value: 0.3"], ["disabled", "enabled: false; value: 0.3"],
        ["focused", "value: 0.6", "focus"]] },
    { type: "ProgressBar", generations: ["1.0", "2.0", "2.1"], states: [
        ["with a value", "value: 0.6"], ["disabled", "enabled: false; value: 0.6"], ["empty", "value: 0"],
        ["indeterminate", "indeterminate: true"]] },
    { type: "TextField", generations: ["1.0", "2.0", "2.1"], states: [
        ["with a value", 'text: "text"'], ["disabled", 'enabled: false; text: "text"'],
        ["focused", 'text: "text"', "focus"], ["placeholder", 'placeholderText: "placeholder"']] },
    { type: "NumericField", generations: ["1.0", "2.0", "2.1"], states: [
        ["with a value", 'text: "12.5"'], ["disabled", 'enabled: false; text: "12.5"'],
        ["focused", 'text: "12.5"', "focus"], ["with an error", 'syncProperty: "notANumber"', "store"]] },
    { type: "TextArea", generations: ["1.0", "2.0", "2.1"], states: [
        ["with a value", 'text: "two\\nlines"'], ["disabled", 'enabled: false; text: "text"'],
        ["focused", 'text: "text"', "focus"]] },
    { type: "ComboBox", generations: ["1.0", "2.0", "2.1"], states: [
        ["with a value", 'model: ["One", "Two"]'], ["disabled", 'enabled: false; model: ["One", "Two"]'],
        ["focused", 'model: ["One", "Two"]', "focus"], ["editable", 'editable: true; model: ["One", "Two"]'],
        ["pressed", 'pressed: true; model: ["One", "Two"]']] },
    { type: "CustomEditableComboBox", generations: ["2.1"], states: [
        ["with a value", 'text: "text"'], ["disabled", 'enabled: false; text: "text"'],
        ["focused", 'text: "text"', "focus"]] },
    { type: "LabelNumericField", composite: true, generations: ["1.0", "2.0", "2.1"], states: [
        ["with a value", 'title: "Width"; text: "12.50"'], ["disabled", 'enabled: false; title: "Width"'],
        ["with units", 'title: "Width"; syncProperty: "width"; units: "mm"', "store", ["2.0", "2.1"]],
        ["with an error", 'title: "Width"; syncProperty: "notANumber"', "store"]] },
    { type: "SliderNumericField", composite: true, generations: ["1.0", "2.0", "2.1"], states: [
        ["with a value", 'title: "Opacity"; from: 0; to: 100; syncProperty: "opacity"', "store"],
        ["disabled", 'enabled: false; title: "Opacity"; from: 0; to: 100; syncProperty: "opacity"', "store"],
        ["with units", 'title: "Opacity"; from: 0; to: 100; syncProperty: "opacity"; units: "%"', "store", ["2.0", "2.1"]]] },
    { type: "LabelComboBox", composite: true, generations: ["1.0", "2.0", "2.1"], states: [
        ["with a value", 'title: "Fit"; model: ["Top", "Center", "Bottom"]'],
        ["disabled", 'enabled: false; title: "Fit"; model: ["Top", "Center", "Bottom"]']] },
    { type: "LabelColorWell", composite: true, generations: ["1.0", "2.0", "2.1"], states: [
        ["with a colour", 'title: "Colour"; color: "#da4316"'],
        ["disabled", 'enabled: false; title: "Colour"; color: "#da4316"']] },
    { type: "FilePicker", composite: true, generations: ["1.0", "2.0", "2.1"], states: [
        ["with a file", 'title: "Image"; files: ["/tmp/one.png", "/tmp/two.png"]; syncProperty: "file"', "store"],
        ["disabled", 'enabled: false; title: "Image"']] }
]

// The QML text that makes type with properties inside a page of generation.
function instanceText(generation, row, properties) {
    return "import QtQuick 2.9\nimport RavelinUI " + generation + "\nimport RavelinUI.Composite " + generation
            + "\n" + row.type + " { " + (row.composite ? "width: 260; " : "") + properties + " }"
}
