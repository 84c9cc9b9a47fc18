// The launch benchmark's baseline: a bare QQuickWidget showing a form with as many controls as the
// label window, at its size, and nothing else.

#include <QApplication>
#include <QQuickWidget>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    QQuickWidget form;
    form.setResizeMode(QQuickWidget::SizeRootObjectToView);
    form.setSource(QUrl(QStringLiteral("qrc:/launch_form.qml")));
    form.setFixedSize(600, 430);
    form.show();
    return application.exec();
}
