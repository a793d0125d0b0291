#pragma once
// A window that hosts the file-choice control and counts the calls of its
// HabilitarDVD, as the file-validation window receives them.

#include <QWidget>

namespace Prueba {

class AnfitrionPrueba : public QWidget {
  Q_OBJECT

 public:
  explicit AnfitrionPrueba(const char* nombre) { setObjectName(QString::fromLatin1(nombre)); }

  Q_INVOKABLE void HabilitarDVD() { ++llamadas; }

  int llamadas = 0;
};

}  // namespace Prueba
