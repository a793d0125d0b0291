#pragma once
// The program's message boxes (frmMsgBox_718) that come up while a test
// runs, questions and notices, noted (text, title and sign) and answered as
// the test says; none coming up is a result too.

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <vector>

#include "tests/support/program/Signos.h"

namespace Prueba {

class Preguntas {
 public:
  // From now on every box is answered with its Aceptar (true) or its
  // Cancelar (a notice has its Aceptar only), once it is on screen in its own
  // modal loop.
  explicit Preguntas(bool aceptar = false) : aceptar_(aceptar) {
    reloj_.setInterval(10);
    QObject::connect(&reloj_, &QTimer::timeout, [this] { Responder(); });
    reloj_.start();
  }

  void Aceptar(bool aceptar) { aceptar_ = aceptar; }
  // The texts, titles and signs of the boxes answered, in order.
  const QStringList& Textos() const { return textos_; }
  const QStringList& Titulos() const { return titulos_; }
  const std::vector<Signo>& Signos() const { return signos_; }

 private:
  void Responder() {
    QWidget* caja = QApplication::activeModalWidget();
    if (!caja || caja->objectName() != QLatin1String("frmMsgBox_718") || !caja->isVisible()) return;
    textos_ << caja->findChild<QPlainTextEdit*>(QStringLiteral("txtMensaje"))->toPlainText();
    titulos_ << caja->findChild<QLabel*>(QStringLiteral("lblTitulo"))->text();
    signos_.push_back(SignoDe(caja));
    auto* cancelar = caja->findChild<QPushButton*>(QStringLiteral("cmdCancelar"));
    const bool aceptar = aceptar_ || cancelar->isHidden();
    caja->findChild<QPushButton*>(aceptar ? QStringLiteral("cmdAceptar")
                                          : QStringLiteral("cmdCancelar"))
        ->click();
  }

  QTimer reloj_;
  bool aceptar_;
  QStringList textos_;
  QStringList titulos_;
  std::vector<Signo> signos_;
};

}  // namespace Prueba
