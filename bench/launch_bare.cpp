// The baseline program of the launch benchmark: a bare Qt Quick form in a widget window, shown as
// soon as it is loaded.

#include <QApplication>
#include <QQuickWidget>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    QQuickWidget form;
    form.setResizeMode(QQuickWidget::SizeRootObjectToView);
    form.setSource(QUrl("qrc:/launch_bare.qml"));
    form.setFixedSize(600, 430);
    form.show();
    return application.exec();
}
