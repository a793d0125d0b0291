#pragma once
// The record editor opened as the user opens it, through the records window
// on fresh databases; a code is chosen from a picker's pop-up list as the
// user chooses it.

#include <QFontMetrics>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTest>
#include <QTreeWidget>

#include "program/records/SeleccionTabla.h"
#include "program/records/ctrDatosPro.h"
#include "program/records/ctrDeclarado.h"
#include "program/shell/controles/BotonLista.h"
#include "program/shell/controles/CajaFecha.h"
#include "program/shell/controles/CajaNum.h"
#include "program/shell/listas/ElementosLista.h"
#include "tests/program/records/VentanaDeclaradosPrueba.h"
#include "tests/support/program/Modales.h"
#include "tests/support/program/Teclas.h"
#include "tests/support/program/TecleoRegistros.h"

class EditorDeclaradoPrueba : public VentanaDeclaradosPrueba {
 protected:
  // The records window on `n` records, then the editor of a new record
  // (clave 0) or of the record with that key.
  void AbrirEditor(int n = 0, int32_t clave = 0) {
    Declarados(n);
    Abrir();
    Prueba::Activar(ventana_);
    if (clave == 0) {
      QTest::mouseClick(Lista()->findChild<QPushButton*>(QStringLiteral("cmdCrearDeclarado")),
                        Qt::LeftButton);
    } else {
      SeleccionarElemento(Tabla(), clave);
      Lista()->findChild<QPushButton*>(QStringLiteral("cmdEditar"))->click();
    }
    Procesar();
    ASSERT_TRUE(Editor());
  }

  ctrDeclarado* Editor() const { return qobject_cast<ctrDeclarado*>(CtrDatos()); }
  template <class T = QWidget>
  T* EnEditor(const char* nombre) const {
    return Editor()->findChild<T*>(QString::fromLatin1(nombre));
  }
  QTabBar* Pestanas() const { return EnEditor<QTabBar>("SSTab1"); }
  QWidget* Factura() const { return EnEditor("ctrdatosfac"); }
  QWidget* DatosPropios() const { return EnEditor("ctrdatosdet"); }

  // Chooses the entry of `codigo` in the list that `picker` opens.
  static void Elegir(QAbstractButton* picker, const QString& codigo) {
    Prueba::Tecleo::Elegir(picker, codigo);
  }
  void ElegirLibro(const char* libro) {
    Elegir(EnEditor<BotonLista>("picLibro"), QString::fromLatin1(libro));
  }
  // Clicks the tab of the book's own data, which then shows.
  void AbrirDatosPropios() {
    QTest::mouseClick(Pestanas(), Qt::LeftButton, {}, Pestanas()->tabRect(1).center());
    Procesar();
    ASSERT_TRUE(DatosPropios()->isVisible());
  }

  // Types `texto` into a box of the editor over what it held, and leaves it
  // for the save button. The window is made active first, as it is again
  // on screen once a modal window before has closed.
  void Escribir(const char* caja, const QString& texto) {
    Prueba::Activar(ventana_);
    auto* destino = EnEditor<QLineEdit>(caja);
    destino->setFocus();
    destino->selectAll();
    destino->del();
    destino->home(false);
    Prueba::Teclear(destino, texto);
    EnEditor("cmdGuardar")->setFocus();
    Procesar();
  }

  // Every label of the editor and its invoice details shows its caption
  // whole: wrapped within its height, no word wider than the label.
  void ComprobarRotulos() const {
    for (const QLabel* etiqueta : Editor()->findChildren<QLabel*>()) {
      if (!etiqueta->isVisibleTo(Editor()) || !etiqueta->pixmap().isNull()) continue;
      const QString texto = etiqueta->text();
      const QFontMetrics medidas(etiqueta->font());
      const int ancho = etiqueta->contentsRect().width();
      for (const QString& palabra : texto.split(u' ', Qt::SkipEmptyParts))
        EXPECT_LE(medidas.horizontalAdvance(palabra), ancho) << palabra.toStdString();
      const int alto =
          etiqueta->wordWrap() ? etiqueta->heightForWidth(etiqueta->width()) : medidas.height();
      EXPECT_LE(alto, etiqueta->height()) << texto.toStdString();
    }
  }

  // Answers the program's question box with Aceptar (true) or Cancelar.
  static void Responder(bool aceptar, bool* preguntado) {
    Prueba::CuandoAparezca(QStringLiteral("frmMsgBox_718"), [aceptar, preguntado](QWidget* w) {
      *preguntado = true;
      w->findChild<QPushButton*>(aceptar ? QStringLiteral("cmdAceptar")
                                         : QStringLiteral("cmdCancelar"))
          ->click();
    });
  }
};
