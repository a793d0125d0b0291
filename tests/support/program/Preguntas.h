#pragma once
// The program's question boxes (frmMsgBox_718) that come up while a test
// runs, noted and answered as the test says; none coming up is a result too.

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>
#include <QTimer>
#include <QWidget>

namespace Prueba {

class Preguntas {
 public:
  // From now on every question box is answered with its Aceptar (true) or
  // its Cancelar, once it is on screen in its own modal loop.
  explicit Preguntas(bool aceptar = false) : aceptar_(aceptar) {
    reloj_.setInterval(10);
    QObject::connect(&reloj_, &QTimer::timeout, [this] { Responder(); });
    reloj_.start();
  }

  void Aceptar(bool aceptar) { aceptar_ = aceptar; }
  // The texts and titles of the boxes answered, in order.
  const QStringList& Textos() const { return textos_; }
  const QStringList& Titulos() const { return titulos_; }

 private:
  void Responder() {
    QWidget* caja = QApplication::activeModalWidget();
    if (!caja || caja->objectName() != QLatin1String("frmMsgBox_718") || !caja->isVisible()) return;
    textos_ << caja->findChild<QPlainTextEdit*>(QStringLiteral("txtMensaje"))->toPlainText();
    titulos_ << caja->findChild<QLabel*>(QStringLiteral("lblTitulo"))->text();
    caja->findChild<QPushButton*>(aceptar_ ? QStringLiteral("cmdAceptar")
                                           : QStringLiteral("cmdCancelar"))
        ->click();
  }

  QTimer reloj_;
  bool aceptar_;
  QStringList textos_;
  QStringList titulos_;
};

}  // namespace Prueba
