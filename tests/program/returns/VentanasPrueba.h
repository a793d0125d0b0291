#pragma once
// The declarant windows on fresh databases: the returns window they hand
// over to stands in as an empty window of that name (the real one is given
// back at the end), and the message box and the pop-up list are answered as
// a user does.

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>

#include <functional>

#include "program/returns/frmDeclaraciones_718.h"
#include "program/shell/controles/TextoControl.h"
#include "program/shell/listas/ElementosLista.h"
#include "program/shell/ventanas/RegistroVentanas.h"
#include "tests/program/returns/ModelosPrueba.h"
#include "tests/support/program/Modales.h"
#include "tests/support/program/VentanaPrograma.h"

class VentanasPrueba : public ModelosPrueba {
 protected:
  void SetUp() override {
    ModelosPrueba::SetUp();
    // Registered now, after every window the program registers at load.
    RegistroVentanas::Registrar(QStringLiteral("frmDeclaraciones_718"),
                                [](QWidget* padre) -> QWidget* { return new QWidget(padre); });
  }
  void TearDown() override {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == QStringLiteral("frmDeclaraciones_718")) delete w;
    Prueba::DevolverVentana<frmDeclaraciones_718>("frmDeclaraciones_718");
  }

  // Runs what the windows queued, their unloading included.
  static void Procesar() {
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // The stand-in returns window, when one is on screen.
  static QWidget* Declaraciones() {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == QStringLiteral("frmDeclaraciones_718") && w->isVisible()) return w;
    return nullptr;
  }

  // Answers the next message box with its Aceptar or its Cancelar, keeping
  // its text and title.
  void Responder(bool aceptar) {
    Prueba::CuandoAparezca(QStringLiteral("frmMsgBox_718"), [this, aceptar](QWidget* v) {
      texto_ = Prueba::Hijo<QPlainTextEdit>(v, QStringLiteral("txtMensaje"))->toPlainText();
      titulo_ = Prueba::Hijo<QLabel>(v, QStringLiteral("lblTitulo"))->text();
      Prueba::Hijo<QPushButton>(
          v, aceptar ? QStringLiteral("cmdAceptar") : QStringLiteral("cmdCancelar"))
          ->click();
    });
  }

  // Chooses the entry of `codigo` in the next pop-up list, keeping its key.
  void Elegir(const QString& codigo) {
    Prueba::CuandoAparezca(QStringLiteral("frmContenedorLista_718"), [this, codigo](QWidget* v) {
      auto* lista = v->findChild<QTreeWidget*>();
      claveLista_ = Tag(lista);
      for (int i = 0; i < lista->topLevelItemCount(); ++i)
        if (CodigoElemento(lista->topLevelItem(i)) == codigo)
          lista->setCurrentItem(lista->topLevelItem(i));
      QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
      QApplication::sendEvent(lista, &enter);
    });
  }

  QString texto_;
  QString titulo_;
  QString claveLista_;
};
