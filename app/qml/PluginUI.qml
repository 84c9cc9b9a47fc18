import QtQuick 2.9

// The label parameters screen: the application's controller is the context property `app`.
Rectangle {
    width: 400
    height: 300
}
