#include "program/shell/fallos/MensajesLibreria.h"

#include <QApplication>
#include <QMessageBox>
#include <QThread>

#include "library/data/Mensajes.h"

void InstalarMensajesLibreria() {
  Kendrum::InstalarMensajeCritico([](const QString& texto, const QString& titulo) {
    const auto mostrar = [&] {
      QMessageBox::critical(QApplication::activeWindow(), titulo, texto);
    };
    // The library may run on a thread of start-up's (SegundoPlano.h): the box
    // is shown by the interface thread, and the library waits for its answer.
    if (QThread::currentThread() == qApp->thread())
      mostrar();
    else
      QMetaObject::invokeMethod(qApp, mostrar, Qt::BlockingQueuedConnection);
  });
}
