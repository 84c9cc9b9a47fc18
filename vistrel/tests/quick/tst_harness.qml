import QtQuick 2.9
import QtTest 1.2
import RavelinUI 2.1

// The harness answers the modal alerts that Ui opens from QML tests.
TestCase {
    name: "Harness"

    function test_answersAnAlert() {
        var answered = false
        harness.answerNext({ accept: true })
        Ui.showErrorMessage("Title", "Text", function() { answered = true })
        verify(answered)
        compare(harness.lastModal.type, "message")
        compare(harness.lastModal.text, "Title")
        compare(harness.lastModal.informativeText, "Text")
    }
}
