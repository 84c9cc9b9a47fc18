import QtQuick 2.9
import QtTest 1.2

// A test case for one screen: a fresh fake controller before every test, the screen loaded into the
// visible `host` by load(), and its items found by object name.
TestCase {
    property Item host
    property url screenUrl
    property var fake
    property var screen

    when: windowShown

    function init() {
        fake = screens.freshApp()
    }

    function cleanup() {
        if (screen)
            screen.destroy()
        screen = null
    }

    function load() {
        var component = Qt.createComponent(screenUrl)
        compare(component.status, Component.Ready, component.errorString())
        screen = component.createObject(host)
        waitForRendering(screen)
        return screen
    }

    function item(name) {
        var found = findChild(screen, name)
        verify(found, name)
        return found
    }
}
