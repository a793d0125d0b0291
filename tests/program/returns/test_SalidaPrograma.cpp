// Ending the program (the toolbar's Salir, the main window's close box, the
// desktop ending the session) while a working window holds unsaved changes:
// the window asks its own question, in the interface language; refusing
// keeps the program, the window and the typing. (The menu's Salir is off
// while a working window is open.)
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "program/resources/TablaCadenas.h"
#include "program/returns/Modelos.h"
#include "program/returns/cDeclarante.h"
#include "program/returns/cListaDeclaraciones.h"
#include "program/shell/principal/FinSesion.h"
#include "program/shell/principal/VentanasTrabajo.h"
#include "tests/program/returns/DeclaracionesPrincipalPrueba.h"
#include "tests/support/program/EdicionSinTeclas.h"
#include "tests/support/program/IdiomaPrueba.h"
#include "tests/support/program/Modales.h"
#include "tests/support/program/Preguntas.h"
#include "tests/support/program/Teclas.h"
#include "tests/support/program/TecleoRegistros.h"

namespace {

using Prueba::Hijo;

// How the user ends the program while a working window is open.
enum class Salida { kBarra, kCierre };

class SalidaProgramaTest : public DeclaracionesPrincipalPrueba {
 protected:
  void SetUp() override {
    DeclaracionesPrincipalPrueba::SetUp();
    Declarante("11111111H", "EMPRESA", 1);
  }

  void Abrir(int32_t idioma) {
    PrincipalPrueba::Abrir(idioma == kEuskera ? "E" : "C");
    Prueba::Activar(ventana_.get());
  }

  void Salir(Salida como) {
    switch (como) {
      case Salida::kBarra:
        Pulsar("tlbMDI_Salir");
        break;
      case Salida::kCierre:
        ventana_->close();
        break;
    }
    Procesar();
  }

  // The program is still running: its main window is on screen with
  // `nombre` the working window on top.
  void SigueAbierto(const char* nombre) {
    EXPECT_TRUE(ventana_->isVisible());
    EXPECT_FALSE(ventana_->Cerrando());
    EXPECT_EQ(NombreActiva(), QLatin1String(nombre));
  }

  QLineEdit* Caja(const char* nombre) const {
    return Activa() ? Activa()->findChild<QLineEdit*>(QLatin1String(nombre)) : nullptr;
  }

  // The declarant window with the open declarant, as the returns window's
  // Editar declarante opens it.
  void AbrirDeclarante() {
    Pulsar("mnuD1");
    Procesar();
    ASSERT_EQ(NombreActiva(), QStringLiteral("frmDeclaraciones_718"));
    QTest::mouseClick(Hijo<QPushButton>(Activa(), QStringLiteral("cmdDeclarante")), Qt::LeftButton);
    Procesar();
    ASSERT_EQ(NombreActiva(), QStringLiteral("frmDeclarante_718"));
  }

  // The records window of the declarant's first return, as the returns
  // window's Editar of its records opens it.
  void AbrirRegistros() {
    Pulsar("mnuD1");
    Procesar();
    QTest::mouseClick(Hijo<QPushButton>(Activa(), QStringLiteral("cmdAceptar")), Qt::LeftButton);
    Procesar();
    QTest::mouseClick(Hijo<QPushButton>(Activa(), QStringLiteral("cmdEditarDeclarados")),
                      Qt::LeftButton);
    Procesar();
    ASSERT_EQ(NombreActiva(), QStringLiteral("frmDeclarados_718"));
  }

  // Types `texto` over the whole text of the box.
  void Escribir(const char* caja, const QString& texto) {
    QLineEdit* destino = Caja(caja);
    ASSERT_NE(destino, nullptr) << caja;
    destino->setFocus();
    destino->selectAll();
    Prueba::Teclear(destino, texto);
    Procesar();
  }
};

TEST_F(SalidaProgramaTest, UnsavedTypingInTheDeclarantWindowIsAskedAboutByEveryWayOut) {
  for (const int32_t idioma : {kCastellano, kEuskera}) {
    SCOPED_TRACE(idioma);
    Abrir(idioma);
    AbrirDeclarante();
    Escribir("txtNombre", QStringLiteral("TECLEADO"));
    Prueba::Preguntas preguntas;
    for (const Salida como : {Salida::kBarra, Salida::kCierre}) {
      Salir(como);
      SigueAbierto("frmDeclarante_718");
      EXPECT_EQ(Caja("txtNombre")->text(), QStringLiteral("TECLEADO"));
      EXPECT_EQ(objDeclarante().nombre, QStringLiteral("TECLEADO"));
    }
    ASSERT_EQ(preguntas.Textos().size(), 2);
    for (int i = 0; i < 2; ++i) {
      EXPECT_EQ(preguntas.Textos()[i], Texto(207));
      EXPECT_EQ(preguntas.Titulos()[i], Texto(840));
    }
    // Answered with Aceptar, the program ends and nothing is stored.
    preguntas.Aceptar(true);
    Salir(Salida::kBarra);
    EXPECT_FALSE(ventana_->isVisible());
    EXPECT_EQ(preguntas.Textos().size(), 3);
    EXPECT_EQ(bases_.ConsultarMod(QStringLiteral("SELECT nombred FROM TDeclarante")),
              QStringLiteral("EMPRESA"));
    ventana_.reset();
  }
}

// A code box of the declarant window holding typing that is no code: the
// program's end asks, and refused, the typing is still in its box.
TEST_F(SalidaProgramaTest, TypingThatIsNoCodeIsAskedAboutAndKept) {
  Abrir(kCastellano);
  AbrirDeclarante();
  const struct {
    const char* caja;
    const char* tecleado;
  } casos[] = {{"txtSiglas", "QQ"}, {"txtProvin", "99"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caja);
    QLineEdit* codigo = Caja(c.caja);
    const QString antes = codigo->text();
    codigo->setFocus();
    codigo->selectAll();
    Prueba::Teclear(codigo, QString::fromLatin1(c.tecleado));
    Prueba::Preguntas preguntas;
    Salir(Salida::kBarra);
    SigueAbierto("frmDeclarante_718");
    EXPECT_EQ(preguntas.Textos(), QStringList{Texto(207)});
    EXPECT_EQ(codigo->text(), QLatin1String(c.tecleado));
    // Left, the box gives the code back.
    Prueba::Activar(ventana_.get());
    codigo->setFocus();
    Prueba::Pulsar(codigo, Qt::Key_Tab, QStringLiteral("\t"));
    Procesar();
    EXPECT_EQ(codigo->text(), antes);
  }
}

TEST_F(SalidaProgramaTest, APastedButUntypedChangeIsAskedAboutToo) {
  Abrir(kCastellano);
  AbrirDeclarante();
  // No key, no leaving of the box: a paste through the box's context menu.
  Prueba::Pegar(Caja("txtMunici"), QStringLiteral("DONOSTIA"));
  Prueba::Preguntas preguntas;
  Salir(Salida::kCierre);
  SigueAbierto("frmDeclarante_718");
  EXPECT_EQ(preguntas.Textos(), QStringList{Texto(207)});
}

TEST_F(SalidaProgramaTest, AnUntouchedWindowLetsTheProgramEndAtOnce) {
  Abrir(kCastellano);
  AbrirDeclarante();
  Caja("txtCPost")->setFocus();
  Prueba::Pulsar(Caja("txtCPost"), Qt::Key_Tab, QStringLiteral("\t"));
  Prueba::Preguntas preguntas;
  Salir(Salida::kBarra);
  EXPECT_FALSE(ventana_->isVisible());
  EXPECT_TRUE(preguntas.Textos().isEmpty());
}

TEST_F(SalidaProgramaTest, AReturnHeaderBeingTypedAsksItsOwnQuestion) {
  for (const int32_t idioma : {kCastellano, kEuskera}) {
    SCOPED_TRACE(idioma);
    Abrir(idioma);
    Pulsar("mnuD1");
    Procesar();
    ASSERT_EQ(NombreActiva(), QStringLiteral("frmDeclaraciones_718"));
    QTest::mouseClick(Hijo<QPushButton>(Activa(), QStringLiteral("cmdAceptar")), Qt::LeftButton);
    Procesar();
    // A new return, its proposed header untouched: nothing to lose.
    QTest::mouseClick(Hijo<QPushButton>(Activa(), QStringLiteral("cmdCrear")), Qt::LeftButton);
    Procesar();
    Prueba::Preguntas preguntas;
    ASSERT_TRUE(ConfirmarSalidaTrabajo());
    EXPECT_TRUE(preguntas.Textos().isEmpty());

    Escribir("txtNueEje", QStringLiteral("2013"));
    for (const Salida como : {Salida::kBarra, Salida::kCierre}) {
      Salir(como);
      SigueAbierto("frmDeclaraciones_718");
      EXPECT_EQ(Caja("txtNueEje")->text(), QStringLiteral("2013"));
    }
    // The window's own close box asks the same.
    qobject_cast<QMdiSubWindow*>(Activa()->parentWidget())->close();
    Procesar();
    SigueAbierto("frmDeclaraciones_718");
    ASSERT_EQ(preguntas.Textos().size(), 3);
    for (const QString& texto : preguntas.Textos()) EXPECT_EQ(texto, Texto(839));
    EXPECT_FALSE(Texto(839).isEmpty());
    // Its Aceptar drops the typing, and so says its title.
    for (const QString& titulo : preguntas.Titulos()) EXPECT_EQ(titulo, Texto(840));
    EXPECT_FALSE(Texto(840).isEmpty());

    preguntas.Aceptar(true);
    Salir(Salida::kCierre);
    EXPECT_FALSE(ventana_->isVisible());
    EXPECT_EQ(bases_.ConsultarMod(QStringLiteral("SELECT count(*) FROM TDeclaraciones")).toInt(),
              1);
    ventana_.reset();
  }
}

TEST_F(SalidaProgramaTest, AChangedRecordAsksTheRecordEditorsQuestion) {
  for (const int32_t idioma : {kCastellano, kEuskera}) {
    SCOPED_TRACE(idioma);
    Abrir(idioma);
    ASSERT_NO_FATAL_FAILURE(AbrirRegistros());
    QTest::mouseClick(Hijo<QPushButton>(Activa(), QStringLiteral("cmdCrearDeclarado")),
                      Qt::LeftButton);
    Procesar();
    Escribir("txtNombre", QStringLiteral("OPERADOR"));
    Prueba::Preguntas preguntas;
    Salir(Salida::kCierre);
    SigueAbierto("frmDeclarados_718");
    EXPECT_EQ(Caja("txtNombre")->text(), QStringLiteral("OPERADOR"));
    // The records window's close box asks before it leaves the record.
    qobject_cast<QMdiSubWindow*>(Activa()->parentWidget())->close();
    Procesar();
    SigueAbierto("frmDeclarados_718");
    ASSERT_EQ(preguntas.Textos().size(), 2);
    for (const QString& texto : preguntas.Textos()) EXPECT_EQ(texto, Texto(760));
    // Its Aceptar drops the changes, and so says its title.
    for (const QString& titulo : preguntas.Titulos()) EXPECT_EQ(titulo, Texto(840));

    preguntas.Aceptar(true);
    Salir(Salida::kBarra);
    EXPECT_FALSE(ventana_->isVisible());
    EXPECT_EQ(bases_.ConsultarMod(QStringLiteral("SELECT count(*) FROM tOperadores")).toInt(), 0);
    ventana_.reset();
  }
}

// A code typed into a code box of a stored record, the keyboard still in
// the box: the program's end takes it as leaving the box would, and asks;
// refused, the record editor stays with the code, which Guardar stores.
TEST_F(SalidaProgramaTest, ACodeStillInItsBoxIsAskedAboutAtTheProgramsEnd) {
  for (const int32_t idioma : {kCastellano, kEuskera}) {
    SCOPED_TRACE(idioma);
    Abrir(idioma);
    ASSERT_NO_FATAL_FAILURE(AbrirRegistros());
    const int32_t clave = Prueba::TeclearRegistro(Activa(), Prueba::RegistroU{});
    ASSERT_GT(clave, 0);
    const struct {
      Salida como;
      const char* tecleado;
      const char* muestra;
    } casos[] = {{Salida::kBarra, "de", "DE"}, {Salida::kCierre, "it", "IT"}};
    for (const auto& c : casos) {
      SCOPED_TRACE(c.tecleado);
      // The list has the record saved last selected.
      QTest::mouseClick(Hijo<QPushButton>(Activa(), QStringLiteral("cmdEditar")), Qt::LeftButton);
      Procesar();
      QLineEdit* pais = Caja("txtPais");
      ASSERT_NE(pais, nullptr);
      Prueba::Activar(ventana_.get());
      pais->setFocus(Qt::TabFocusReason);
      Procesar();
      Prueba::Teclear(pais, QString::fromLatin1(c.tecleado));
      Procesar();
      ASSERT_EQ(QApplication::focusWidget(), pais);
      Prueba::Preguntas preguntas;
      Salir(c.como);
      SigueAbierto("frmDeclarados_718");
      EXPECT_EQ(preguntas.Textos(), QStringList{Texto(760)});
      EXPECT_EQ(preguntas.Titulos(), QStringList{Texto(840)});
      EXPECT_EQ(pais->text(), QLatin1String(c.muestra));
      QTest::mouseClick(Hijo<QPushButton>(Activa(), QStringLiteral("cmdGuardar")), Qt::LeftButton);
      Procesar();
      EXPECT_EQ(bases_.ConsultarMod(
                    QStringLiteral("SELECT PAIS FROM tOperadores WHERE CSDO = %1").arg(clave)),
                QLatin1String(c.muestra));
    }
    // An untouched record lets the program end at once.
    Prueba::Preguntas preguntas;
    Salir(Salida::kBarra);
    EXPECT_FALSE(ventana_->isVisible());
    EXPECT_TRUE(preguntas.Textos().isEmpty());
    ventana_.reset();
  }
}

// The session manager as the end-of-session handler sees it.
struct Sesion {
  bool interaccion = true;
  bool soltada = false;
  bool cancelada = false;
  bool allowsInteraction() const { return interaccion; }
  void release() { soltada = true; }
  void cancel() { cancelada = true; }
};

TEST_F(SalidaProgramaTest, TheDesktopEndingTheSessionAsksAndARefusalCancelsIt) {
  Abrir(kEuskera);
  AbrirDeclarante();
  Escribir("txtNombre", QStringLiteral("TECLEADO"));
  Prueba::Preguntas preguntas;
  Sesion sesion;
  AtenderFinSesion(sesion, ConfirmarSalidaTrabajo);
  EXPECT_TRUE(sesion.cancelada);
  EXPECT_TRUE(sesion.soltada);
  EXPECT_EQ(preguntas.Textos(), QStringList{Texto(207)});
  SigueAbierto("frmDeclarante_718");

  // Without leave to ask, nothing is asked and nothing cancelled.
  Sesion muda{false};
  AtenderFinSesion(muda, ConfirmarSalidaTrabajo);
  EXPECT_FALSE(muda.cancelada);
  EXPECT_EQ(preguntas.Textos().size(), 1);

  preguntas.Aceptar(true);
  Sesion otra;
  AtenderFinSesion(otra, ConfirmarSalidaTrabajo);
  EXPECT_FALSE(otra.cancelada);
  EXPECT_EQ(preguntas.Textos().size(), 2);
  // The changes were thrown away: the program's end that follows asks
  // nothing more.
  Salir(Salida::kCierre);
  EXPECT_FALSE(ventana_->isVisible());
  EXPECT_EQ(preguntas.Textos().size(), 2);
}

}  // namespace
