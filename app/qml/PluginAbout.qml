import QtQuick 2.9
import QtQuick.Layouts 1.3
import QtQuick.Controls 2.2 as Quick
import RavelinUI 2.1
import RavelinUI.Composite 2.1

// The about page: the logo, the product's name and its version.
Item {
    Image {
        x: 20
        y: 20
        source: "images/logo.png"
    }

    Title {
        x: 100
        y: 30
        text: "Velumo Maker"
        color: "white"
    }

    Label {
        objectName: "version"
        x: 100
        y: 60
        text: "Version %1".arg(app.about.version)
        font.pixelSize: 12
    }
}
