// The returns window's header editor inside the main window: where the
// keyboard starts in each mode, what leaving a changed header asks, and a
// header mode or a panel left through "Editar declarante" and come back to.
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <functional>

#include <gtest/gtest.h>

#include "program/resources/TablaCadenas.h"
#include "program/returns/Modelos.h"
#include "program/returns/cListaDeclaraciones.h"
#include "program/shell/controles/NombresPeriodo.h"
#include "program/shell/principal/VentanasTrabajo.h"
#include "tests/program/returns/DeclaracionesPrincipalPrueba.h"
#include "tests/support/program/EdicionSinTeclas.h"
#include "tests/support/program/IdiomaPrueba.h"
#include "tests/support/program/Modales.h"
#include "tests/support/program/Preguntas.h"
#include "tests/support/program/Teclas.h"

namespace {

using Prueba::Hijo;

class CabeceraDeclaracionTest : public DeclaracionesPrincipalPrueba {
 protected:
  void SetUp() override {
    DeclaracionesPrincipalPrueba::SetUp();
    // January, February and March of 2014; March has two records.
    csde_ = Declarante("11111111H", "EMPRESA", 3);
    marzo_ = bases_.ConsultarMod(QStringLiteral("SELECT CSCI FROM TDeclaraciones WHERE PERNUM = 3"))
                 .toInt();
    for (const char* nif : {"22222222J", "33333333P"})
      bases_.EjecutarMod(QStringLiteral("INSERT INTO tOperadores (CSCI, NIF, NOMBRE, CDTL) VALUES "
                                        "(%1, '%2', 'X', 'E')")
                             .arg(marzo_)
                             .arg(QLatin1String(nif)));
  }

  // The main window in `idioma`, the returns window opened in browse mode.
  QWidget* AbrirDeclaraciones(int32_t idioma = kCastellano) {
    Abrir(idioma == kEuskera ? "E" : "C");
    Prueba::Activar(ventana_.get());
    Pulsar("mnuAbrDec");
    Procesar();
    EXPECT_EQ(NombreActiva(), QStringLiteral("frmDeclaraciones_718"));
    return Activa();
  }

  void Clic(const char* boton) {
    auto* b = Hijo<QPushButton>(Activa(), QString::fromLatin1(boton));
    ASSERT_TRUE(b->isVisible() && b->isEnabled()) << boton;
    QTest::mouseClick(b, Qt::LeftButton);
    Procesar();
  }
  QLineEdit* Caja(const char* nombre) const {
    return Hijo<QLineEdit>(Activa(), QString::fromLatin1(nombre));
  }
  QTreeWidget* Lista() const {
    return Hijo<QTreeWidget>(Activa(), QStringLiteral("lsvDeclaraciones"));
  }
  // Clicks the list's line of return `clave`.
  void Seleccionar(int32_t clave) {
    QTreeWidget* lista = Lista();
    for (int i = 0; i < lista->topLevelItemCount(); ++i) {
      QTreeWidgetItem* linea = lista->topLevelItem(i);
      if (linea->text(0).toInt() != clave) continue;
      QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                        lista->visualItemRect(linea).center());
      Procesar();
      return;
    }
    ADD_FAILURE() << "no line of return " << clave;
  }
  int Contar(const QString& sql) { return bases_.ConsultarMod(sql).toInt(); }

  int32_t csde_ = 0;
  int32_t marzo_ = 0;
};

// Copiar, "Editar declarante" (clicked, or Enter on it), the declarant
// window left untouched: the returns window comes back browsing March, and
// Copiar of March proposes April as the first Copiar did; Aceptar copies
// March with its records into April.
TEST_F(CabeceraDeclaracionTest, CopyAfterADetourThroughTheDeclarantProposesAndCopiesAsTheFirst) {
  for (const bool conEnter : {false, true}) {
    SCOPED_TRACE(conEnter ? "Enter on Editar declarante" : "a click on Editar declarante");
    AbrirDeclaraciones();
    Seleccionar(marzo_);
    Clic("cmdCopiar");
    ASSERT_EQ(Caja("txtPeriodo")->text(), NombrePeriodo(4, 1).Texto());
    if (conEnter) {
      auto* declarante = Hijo<QPushButton>(Activa(), QStringLiteral("cmdDeclarante"));
      declarante->setFocus(Qt::TabFocusReason);
      Prueba::PulsarEnter(declarante);
      Procesar();
    } else {
      Clic("cmdDeclarante");
    }
    ASSERT_EQ(NombreActiva(), QStringLiteral("frmDeclarante_718"));
    Clic("cmdCancelar");
    ASSERT_EQ(NombreActiva(), QStringLiteral("frmDeclaraciones_718"));
    EXPECT_EQ(objListaDeclaraciones().Modo, cListaDeclaraciones::kConsulta);
    ASSERT_TRUE(Lista()->isVisible());
    EXPECT_EQ(Lista()->currentItem()->text(0).toInt(), marzo_);
    EXPECT_EQ(objListaDeclaraciones().CodDecla, marzo_);

    Seleccionar(marzo_);
    Clic("cmdCopiar");
    EXPECT_EQ(Caja("txtNueEje")->text(), QStringLiteral("2014"));
    EXPECT_EQ(Caja("txtPeriodo")->text(), NombrePeriodo(4, 1).Texto());
    EXPECT_EQ(Caja("txtSECDECI")->text(), QStringLiteral("1"));
    Prueba::Preguntas preguntas(true);
    Clic("cmdAceptar");
    EXPECT_TRUE(preguntas.Textos().isEmpty()) << preguntas.Textos().join(u'|').toStdString();
    EXPECT_EQ(objListaDeclaraciones().Modo, cListaDeclaraciones::kConsulta);
    const int32_t abril =
        Contar(QStringLiteral("SELECT CSCI FROM TDeclaraciones WHERE PERNUM = 4 AND CSDE = %1")
                   .arg(csde_));
    ASSERT_GT(abril, 0);
    EXPECT_EQ(Contar(QStringLiteral("SELECT count(*) FROM tOperadores WHERE CSCI = %1").arg(abril)),
              2);
    EXPECT_EQ(
        Contar(QStringLiteral("SELECT count(*) FROM tOperadores WHERE CSCI = %1").arg(marzo_)), 2);
    bases_.EjecutarMod(QStringLiteral("DELETE FROM TDeclaraciones WHERE CSCI = %1").arg(abril));
    ventana_.reset();
  }
}

// A panel left through "Editar declarante" comes back showing the figures
// of its return, as it showed them before; the details panel with the
// keyboard in its first range box, as when it was opened.
TEST_F(CabeceraDeclaracionTest, APanelLeftThroughTheDeclarantComesBackFilled) {
  struct Panel {
    const char* boton;
    const char* marco;
    const char* caja;
    // The control with the keyboard on coming back, when the panel says.
    const char* foco;
  };
  for (const Panel p : {Panel{"cmdResultados", "fraResultados", "cnuFEND", nullptr},
                        Panel{"cmdDetalles", "fraDetalles", "cnuDetTotal", "cnuDetDeExp"}}) {
    SCOPED_TRACE(p.boton);
    AbrirDeclaraciones();
    Seleccionar(marzo_);
    Clic(p.boton);
    const QString cifra = Caja(p.caja)->text();
    ASSERT_EQ(cifra, QStringLiteral("2"));
    Clic("cmdDeclarante");
    ASSERT_EQ(NombreActiva(), QStringLiteral("frmDeclarante_718"));
    Clic("cmdCancelar");
    ASSERT_EQ(NombreActiva(), QStringLiteral("frmDeclaraciones_718"));
    EXPECT_TRUE(Hijo<QWidget>(Activa(), QString::fromLatin1(p.marco))->isVisible());
    EXPECT_EQ(Caja(p.caja)->text(), cifra);
    EXPECT_EQ(Caja("txtResPeriodo")->text(), NombrePeriodo(3, 1).Texto());
    if (p.foco) {
      EXPECT_EQ(Prueba::Foco(), Hijo<QWidget>(Activa(), QString::fromLatin1(p.foco)));
    }
    ventana_.reset();
  }
}

// Every way into the header editor leaves the keyboard in the year, its
// proposed text selected: digits typed at once replace it.
TEST_F(CabeceraDeclaracionTest, TheKeyboardStartsInTheYearInEveryHeaderMode) {
  struct Entrada {
    const char* como;
    std::function<void()> entrar;
  };
  const Entrada entradas[] = {
      {"Nueva", [this] { Clic("cmdCrear"); }},
      {"Copiar", [this] { Clic("cmdCopiar"); }},
      {"Editar", [this] { Clic("cmdAbrirD"); }},
      {"Enter in the list",
       [this] {
         Lista()->setFocus();
         Prueba::PulsarEnter(Lista());
         Procesar();
       }},
  };
  for (const Entrada& e : entradas) {
    SCOPED_TRACE(e.como);
    AbrirDeclaraciones();
    Seleccionar(marzo_);
    e.entrar();
    ASSERT_TRUE(Hijo<QWidget>(Activa(), QStringLiteral("frmNue"))->isVisible());
    QLineEdit* anio = Caja("txtNueEje");
    EXPECT_EQ(Prueba::Foco(), anio);
    EXPECT_EQ(anio->selectedText(), anio->text());
    Prueba::Teclear(Prueba::Foco(), QStringLiteral("2013"));
    EXPECT_EQ(anio->text(), QStringLiteral("2013"));
    EXPECT_EQ(objListaDeclaraciones().Ejercicio, 2013);
    ventana_.reset();
  }
  // A recent declarant's entry opens the window on its return's header.
  Abrir("C");
  Prueba::Activar(ventana_.get());
  Pulsar("mnuD1");
  Procesar();
  ASSERT_EQ(objListaDeclaraciones().Modo, cListaDeclaraciones::kEdicion);
  EXPECT_EQ(Prueba::Foco(), Caja("txtNueEje"));
}

// "Editar declarante" leaves a changed header only when the user lets the
// changes go, asked as the window's close box asks, under a title that says
// what Aceptar does; refusing keeps the header and its typing. An untouched
// header goes without a question.
TEST_F(CabeceraDeclaracionTest, LeavingAChangedHeaderByEditarDeclaranteAsksFirst) {
  for (const int32_t idioma : {kCastellano, kEuskera}) {
    SCOPED_TRACE(idioma);
    AbrirDeclaraciones(idioma);
    Seleccionar(marzo_);
    Clic("cmdAbrirD");
    Prueba::Teclear(Prueba::Foco(), QStringLiteral("2013"));
    Prueba::Preguntas preguntas;
    Clic("cmdDeclarante");
    ASSERT_EQ(preguntas.Textos().size(), 1);
    EXPECT_EQ(preguntas.Textos()[0], Texto(839));
    EXPECT_EQ(preguntas.Titulos()[0], Texto(840));
    EXPECT_EQ(NombreActiva(), QStringLiteral("frmDeclaraciones_718"));
    EXPECT_EQ(objListaDeclaraciones().Modo, cListaDeclaraciones::kEdicion);
    EXPECT_EQ(Caja("txtNueEje")->text(), QStringLiteral("2013"));
    EXPECT_EQ(objListaDeclaraciones().Ejercicio, 2013);
    // The keyboard goes back to the header, to the year, once the window is
    // active again.
    EXPECT_EQ(ventana_->focusWidget(), Caja("txtNueEje"));

    preguntas.Aceptar(true);
    Clic("cmdDeclarante");
    EXPECT_EQ(preguntas.Textos().size(), 2);
    ASSERT_EQ(NombreActiva(), QStringLiteral("frmDeclarante_718"));
    EXPECT_EQ(
        Contar(QStringLiteral("SELECT EJERCICIO FROM TDeclaraciones WHERE CSCI = %1").arg(marzo_)),
        2014);
    Clic("cmdCancelar");
    ASSERT_EQ(NombreActiva(), QStringLiteral("frmDeclaraciones_718"));
    EXPECT_EQ(objListaDeclaraciones().Modo, cListaDeclaraciones::kConsulta);
    EXPECT_EQ(Lista()->currentItem()->text(0).toInt(), marzo_);
    EXPECT_EQ(objListaDeclaraciones().Ejercicio, 2014);

    // Untouched, the header goes at once.
    Clic("cmdCopiar");
    Clic("cmdDeclarante");
    EXPECT_EQ(preguntas.Textos().size(), 2);
    EXPECT_EQ(NombreActiva(), QStringLiteral("frmDeclarante_718"));
    ventana_.reset();
  }
}

// The header has one notion of a change, the one Aceptar of an edited
// header stores by: what the program fills in (a proposal, the header a
// recent declarant opens on, a period chosen again) is none; what the user
// does to a box, however, is one, and only that asks before the program
// ends.
TEST_F(CabeceraDeclaracionTest, OnlyTheUsersChangesAskBeforeTheHeaderIsLeft) {
  struct Caso {
    const char* como;
    std::function<void()> hacer;
    bool pregunta;
  };
  const auto elegir = [this](const char* selector, const QString& linea) {
    return [this, selector, linea] {
      Prueba::ElegirEnLista(linea);
      QTest::mouseClick(Hijo<QWidget>(Activa(), QString::fromLatin1(selector)), Qt::LeftButton);
      Procesar();
    };
  };
  const Caso casos[] = {
      {"Nueva untouched", [this] { Clic("cmdCrear"); }, false},
      {"Copiar untouched", [this] { Clic("cmdCopiar"); }, false},
      {"Editar, Tab through the boxes",
       [this] {
         Clic("cmdAbrirD");
         for (int i = 0; i < 4; ++i) Prueba::Pulsar(Prueba::Foco(), Qt::Key_Tab);
       },
       false},
      {"Editar, its own period chosen again",
       [this, elegir] {
         Clic("cmdAbrirD");
         elegir("picPeriodo", NombrePeriodo(3, 1).Texto())();
       },
       false},
      {"the recent declarant's header untouched",
       [this] {
         ventana_.reset();
         Abrir("C");
         Prueba::Activar(ventana_.get());
         Pulsar("mnuD1");
         Procesar();
       },
       false},
      {"Editar, the year typed",
       [this] {
         Clic("cmdAbrirD");
         Prueba::Teclear(Prueba::Foco(), QStringLiteral("2013"));
       },
       true},
      {"Editar, a sequence pasted",
       [this] {
         Clic("cmdAbrirD");
         Prueba::Pegar(Caja("txtSECDECI"), QStringLiteral("5"));
       },
       true},
      {"Copiar, another period chosen",
       [this, elegir] {
         Clic("cmdCopiar");
         elegir("picPeriodo", NombrePeriodo(6, 1).Texto())();
       },
       true},
      {"Nueva, a type chosen",
       [this, elegir] {
         Clic("cmdCrear");
         elegir("picTipo", NombreTipoDecl(QStringLiteral("C")))();
       },
       true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.como);
    AbrirDeclaraciones();
    Seleccionar(marzo_);
    c.hacer();
    ASSERT_EQ(NombreActiva(), QStringLiteral("frmDeclaraciones_718"));
    Prueba::Preguntas preguntas;
    EXPECT_EQ(ConfirmarSalidaTrabajo(), !c.pregunta);
    EXPECT_EQ(preguntas.Textos().size(), c.pregunta ? 1 : 0);
    EXPECT_EQ(objListaDeclaraciones().Modificado, c.pregunta);
    ventana_.reset();
  }
}

}  // namespace
