// The way back from the print and save dialog, opened as the user opens it:
// the returns window's CD command, inside the main window. Every way of
// leaving the dialog brings the returns window back as its Cancelar does;
// ending the program brings nothing back.
#include <QAction>
#include <QCheckBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "tests/program/output/ImprGrabarPrueba.h"
#include "tests/support/program/Modales.h"
#include "tests/support/program/Teclas.h"

namespace {

using Prueba::Hijo;

class PrintDialogWayBack : public ImprGrabarPrueba {
 protected:
  // The main window on screen and active, as the user has it, and in it the
  // returns window on a return large enough for a CD or a DVD.
  void AbrirDeclaraciones() {
    Prueba::Activar(ventana_.get());
    ImprGrabarPrueba::AbrirDeclaraciones(kRegistrosSoporte);
  }
  // The print dialog opened by the returns window's CD command.
  QWidget* AbrirDialogo() {
    QTest::mouseClick(Hijo<QPushButton>(declaraciones_, QStringLiteral("cmdCD")), Qt::LeftButton);
    Procesar();
    EXPECT_EQ(NombreActiva(), QStringLiteral("frmImprimirGrabar_718"));
    return Activa();
  }

  // The working windows open in the main window, by name.
  QStringList Abiertas() const {
    QStringList nombres;
    for (const QMdiSubWindow* marco : ventana_->AreaDocumentos()->subWindowList())
      if (marco->widget()) nombres << marco->widget()->objectName();
    return nombres;
  }

  // The returns window offers a CD or a DVD only for a return of more than
  // 23,997 records.
  static constexpr int kRegistrosSoporte = 23998;
};

// How the user leaves the dialog.
enum class Salida { kCancelar, kCierre, kMenuMarco, kEsc, kEscEnFecha };

// One way after another, from the returns window each has brought back.
TEST_F(PrintDialogWayBack, EveryWayOfLeavingBringsTheReturnsWindowBackAsCancelarDoes) {
  const struct {
    const char* nombre;
    Salida salida;
  } casos[] = {
      {"Cancelar", Salida::kCancelar},
      {"the close box", Salida::kCierre},
      {"Close in the frame's menu", Salida::kMenuMarco},
      {"Esc where the keyboard is", Salida::kEsc},
      {"Esc in the presentation date", Salida::kEscEnFecha},
  };
  AbrirDeclaraciones();
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    QWidget* dialogo = AbrirDialogo();
    ASSERT_NE(dialogo, nullptr);
    auto* marco = qobject_cast<QMdiSubWindow*>(dialogo->parentWidget());
    ASSERT_NE(marco, nullptr);
    switch (c.salida) {
      case Salida::kCancelar:
        QTest::mouseClick(Hijo<QPushButton>(dialogo, QStringLiteral("cmdCancelar")),
                          Qt::LeftButton);
        break;
      case Salida::kCierre:
        marco->close();
        break;
      case Salida::kMenuMarco: {
        QAction* cerrar = nullptr;
        for (QAction* a : marco->systemMenu()->actions())
          if (a->shortcut() == QKeySequence(QKeySequence::Close)) cerrar = a;
        ASSERT_NE(cerrar, nullptr);
        cerrar->trigger();
        break;
      }
      case Salida::kEsc:
        ASSERT_TRUE(Prueba::Foco() && dialogo->isAncestorOf(Prueba::Foco()));
        QTest::keyClick(Prueba::Foco(), Qt::Key_Escape);
        break;
      case Salida::kEscEnFecha: {
        for (const char* casilla : {"chkImprimir", "chkBorrador"})
          Hijo<QCheckBox>(dialogo, QString::fromLatin1(casilla))->click();
        auto* fecha = Hijo<QWidget>(dialogo, QStringLiteral("txtFechaPresentacion"));
        QTest::mouseClick(fecha, Qt::LeftButton);
        ASSERT_EQ(Prueba::Foco(), fecha);
        QTest::keyClick(fecha, Qt::Key_Escape);
        break;
      }
    }
    Procesar();
    EXPECT_EQ(Abiertas(), QStringList{QStringLiteral("frmDeclaraciones_718")});
    ASSERT_EQ(NombreActiva(), QStringLiteral("frmDeclaraciones_718"));
    declaraciones_ = Activa();
    EXPECT_EQ(objDeclarante().CODDEC, 1);
    EXPECT_EQ(objDeclarante().Modo, cDeclarante::kAbierto);
    EXPECT_EQ(objDeclarante().NIF, QStringLiteral("12345678Z"));
    EXPECT_EQ(objListaDeclaraciones().CodDecla, csci_);
    EXPECT_EQ(objImprGrabar().Ejercicio, 0) << "the print state is cleared";
    for (const char* boton : {"cmdCD", "cmdDVD", "cmdCerrar"})
      EXPECT_TRUE(Hijo<QWidget>(declaraciones_, QString::fromLatin1(boton))->isEnabled()) << boton;
  }
}

// The program ending with the dialog open takes it away for good: the
// returns window does not come back in a closing main window.
TEST_F(PrintDialogWayBack, EndingTheProgramBringsNothingBack) {
  AbrirDeclaraciones();
  ASSERT_NE(AbrirDialogo(), nullptr);
  ventana_->close();
  Procesar();
  EXPECT_TRUE(ventana_->Cerrando());
  EXPECT_TRUE(Abiertas().isEmpty()) << Abiertas().join(u' ').toStdString();
}

}  // namespace
