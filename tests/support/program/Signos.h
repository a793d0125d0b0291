#pragma once
// The sign a box of the program's own message box (frmMsgBox_718) bears,
// told by name: the desktop's warning sign for a fault or a refusal, the
// information sign for what went well, the question sign for a question.

#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QWidget>

#include <ostream>

#include "program/shell/principal/ListasImagenes.h"

namespace Prueba {

enum class Signo { Advertencia, Informacion, Pregunta, Otro };

inline void PrintTo(Signo signo, std::ostream* os) {
  constexpr const char* kNombres[] = {"the warning sign", "the information sign",
                                      "the question sign", "another sign"};
  *os << kNombres[static_cast<int>(signo)];
}

// The sign of the message box `caja`.
inline Signo SignoDe(const QWidget* caja) {
  const auto* imagen = caja->findChild<QLabel*>(QStringLiteral("imgMsgBox"));
  if (!imagen) return Signo::Otro;
  const QImage signo = imagen->pixmap().toImage();
  if (signo == QMessageBox(QMessageBox::Warning, {}, {}).iconPixmap().toImage())
    return Signo::Advertencia;
  if (signo == ilsMDI32(2).toImage()) return Signo::Informacion;
  if (signo == ilsMDI32(3).toImage()) return Signo::Pregunta;
  return Signo::Otro;
}

}  // namespace Prueba
