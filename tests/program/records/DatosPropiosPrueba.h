#pragma once
// An own-data editor made into a bare container, as the record editor makes
// it, on fresh databases (its code lists read the
// reference one), with the user's typing and leaving of boxes, and the check
// that every caption fits its label.

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include "program/records/Modelos.h"
#include "program/records/cDeclarado.h"
#include "tests/program/records/RegistrosPrueba.h"
#include "tests/support/program/Teclas.h"

class DatosPropiosPrueba : public RegistrosPrueba {
 protected:
  void TearDown() override { delete contenedor_.data(); }

  // The editor of class `Editor`, under the record editor's name for it.
  template <class Editor>
  void Crear() {
    delete contenedor_.data();
    contenedor_ = new QWidget;
    editor_ = new Editor(contenedor_);
    editor_->setObjectName(QStringLiteral("ctrdatosdet"));
    contenedor_->resize(editor_->size());
    Prueba::Activar(contenedor_);
    // The record editor puts the keyboard into a box itself once the editor
    // shows in its active window; the box the window system gave it as the
    // window came up has not been entered.
    if (QWidget* foco = QApplication::focusWidget()) foco->clearFocus();
  }

  static void Procesar() {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  }

  template <class T = QLineEdit>
  T* Caja(const char* nombre) const {
    T* caja = editor_->findChild<T*>(QString::fromLatin1(nombre));
    EXPECT_NE(caja, nullptr) << nombre;
    return caja;
  }

  // Gives `caja` the focus as a click does.
  void Entrar(const char* caja) {
    Caja<QWidget>(caja)->setFocus(Qt::MouseFocusReason);
    Procesar();
  }
  // Types `texto` over the whole text of a box, as the user does.
  void Escribir(const char* caja, const QString& texto) {
    Entrar(caja);
    Caja(caja)->selectAll();
    Prueba::Teclear(Caja(caja), texto);
  }
  // Leaves the box with the focus by Tab.
  static void Salir() {
    Prueba::Pulsar(Prueba::Foco(), Qt::Key_Tab, QStringLiteral("\t"));
    Procesar();
  }

  // Every label's caption shows whole: on one line for a label that does not
  // wrap, wrapped within its height, and no word wider than the label.
  void ComprobarRotulos() const {
    for (const QLabel* etiqueta : editor_->findChildren<QLabel*>()) {
      const QString texto = etiqueta->text();
      const QFontMetrics medidas(etiqueta->font());
      const int ancho = etiqueta->contentsRect().width();
      if (!etiqueta->wordWrap()) {
        EXPECT_LE(medidas.horizontalAdvance(texto), ancho) << texto.toStdString();
        continue;
      }
      for (const QString& palabra : texto.split(QRegularExpression(QStringLiteral("\\s+"))))
        EXPECT_LE(medidas.horizontalAdvance(palabra), ancho) << palabra.toStdString();
      EXPECT_LE(etiqueta->heightForWidth(etiqueta->width()), etiqueta->height())
          << texto.toStdString();
    }
  }

  QPointer<QWidget> contenedor_;
  QWidget* editor_ = nullptr;
};
